#include <cstdio>

int main() {
    std::puts("mulver " MULVER_VERSION);
    return 0;
}
