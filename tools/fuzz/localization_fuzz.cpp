// The localization table as the facade loads its deciphered cache at start, and look-ups in it.
#include "framework/localization/KVOByteReader.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KVOLocalization::clear();
    KVOConst::localizableBytes.assign(data, data + size);
    KVOLocalization::loadLocalization();
    for (const auto& language : KVOLocalization::languages()) {
        KVOLocalization::Set(language);
        (void)KVOLocalization::Get("menu_play");
    }
    KVOConst::localizableBytes.clear();
    KVOLocalization::clear();

    KVOByteReader reader(std::vector<std::uint8_t>(data, data + size));
    (void)reader.ReadDictionary();
    return 0;
}
