// Rasterises SVG sprites with the game's own loader and lays them out on one PNG, one band per pixel size,
// so that art can be judged at the sizes it is drawn at.
//
//   mulver-contact-sheet -o sheet.png [--sizes 32,64,128] [--bg checker|dark|light|#rrggbb] [--columns N]
//                        [--repeat N] [--assemble] FILE...
//
// --repeat N draws every sprite N x N times edge to edge, to check that tiles join without seams.
// --assemble composes the files of each group into one picture: every file is placed by the origin of its
// viewBox in a shared frame, so parts drawn in model coordinates land where they belong. "FILE@dx,dy" places a
// file again with an offset in frame units; a lone "--next" starts a new group.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The viewBox attribute of an SVG in frame units. Boxes from readViewBox have a width and height
// above zero, which renderCell relies on when it divides by the extent.
struct ViewBox {
    float x = 0, y = 0, w = 0, h = 0;
};

// One file argument with its offset in frame units. The offset has no effect on a cell with a
// single piece, since renderCell measures positions from the left and top of the pieces' common
// bounds.
struct Placed {
    std::string path;
    float dx = 0, dy = 0;
};

struct Options {
    std::string output;
    std::vector<int> sizes{32, 64, 128};
    std::string background = "checker";
    int columns = 12;
    int repeat = 1;
    bool assemble = false;
    // Once parsed, each inner vector becomes one cell of the sheet: a whole group with --assemble,
    // otherwise a single file.
    std::vector<std::vector<Placed>> groups;
};

// Pixels left between neighbouring cells and around each band.
constexpr int padding = 6;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the first double-quoted viewBox and expects four numbers separated by white space. A
// missing attribute, a number that cannot be read or a size of zero or less gives nullopt, which
// main counts as a failure.
std::optional<ViewBox> readViewBox(const std::string& svg) {
    auto at = svg.find("viewBox=\"");
    if (at == std::string::npos) return std::nullopt;
    // The 9 is the length of the searched text, viewBox=" with its opening quote, so the substring
    // holds just what stands between the quotes.
    std::istringstream numbers(svg.substr(at + 9, svg.find('"', at + 9) - at - 9));
    ViewBox box;
    if (!(numbers >> box.x >> box.y >> box.w >> box.h) || box.w <= 0 || box.h <= 0) return std::nullopt;
    return box;
}

// Draws the SVG at the requested pixel size and returns it as RGBA32, or null if it cannot be
// loaded. The stream reads straight from the string's memory and the image loader does not close
// it, so it is closed here, after loading.
Surface rasterise(const std::string& svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface loaded(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::optional<SDL_Color> parseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    auto value = std::strtoul(text.c_str() + 1, nullptr, 16);
    // The casts keep the low byte of each shift: #1e1a24 gives 0x1e, 0x1a and 0x24, that is 30,
    // 26, 36.
    return SDL_Color{static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8), static_cast<Uint8>(value), 255};
}

// Fills the whole sheet, so it has to run before any cell is drawn. A kind that is neither a known
// name nor a colour falls back to plain light grey.
void paintBackground(SDL_Surface* sheet, const std::string& kind) {
    auto fill = [&](SDL_Rect* rect, SDL_Color c) {
        SDL_FillRect(sheet, rect, SDL_MapRGB(sheet->format, c.r, c.g, c.b));
    };
    if (kind == "checker") {
        fill(nullptr, {200, 200, 206, 255});
        constexpr int square = 8;
        for (int y = 0; y < sheet->h; y += square)
            for (int x = (y / square % 2) * square; x < sheet->w; x += 2 * square) {
                SDL_Rect rect{x, y, square, square};
                fill(&rect, {158, 158, 168, 255});
            }
    } else if (kind == "dark") {
        fill(nullptr, {30, 26, 36, 255});
    } else if (kind == "light") {
        fill(nullptr, {242, 240, 236, 255});
    } else if (auto colour = parseColour(kind)) {
        fill(nullptr, *colour);
    } else {
        fill(nullptr, {200, 200, 206, 255});
    }
}

std::optional<Options> parseArguments(int argc, char** argv) {
    Options options;
    // There is a group from the start, so back() is valid for the first file or --next.
    options.groups.emplace_back();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Consumes the following argument by advancing the loop's own index. At the end of the
        // line it yields an empty string, so a trailing -o leaves the output empty and the parse
        // is refused below.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "-o") {
            options.output = value();
        } else if (arg == "--sizes") {
            // A given list replaces the default sizes instead of adding to them.
            options.sizes.clear();
            std::istringstream list(value());
            for (std::string item; std::getline(list, item, ',');) options.sizes.push_back(std::atoi(item.c_str()));
        } else if (arg == "--bg") {
            options.background = value();
        } else if (arg == "--columns") {
            options.columns = std::max(1, std::atoi(value().c_str()));
        } else if (arg == "--repeat") {
            options.repeat = std::clamp(std::atoi(value().c_str()), 1, 8);
        } else if (arg == "--assemble") {
            options.assemble = true;
        } else if (arg == "--next") {
            // Repeated --next arguments add no empty groups; one left empty at the end is removed
            // after the loop.
            if (!options.groups.back().empty()) options.groups.emplace_back();
        } else if (arg.starts_with("-")) {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return std::nullopt;
        } else {
            Placed placed{arg};
            // Splits at the last @: "arm.svg@10,-4" gives the path arm.svg, dx 10 and dy -4. With
            // "@10" alone, dy stays 0.
            if (auto at = arg.rfind('@'); at != std::string::npos) {
                placed.path = arg.substr(0, at);
                std::sscanf(arg.c_str() + at + 1, "%f,%f", &placed.dx, &placed.dy);
            }
            options.groups.back().push_back(placed);
        }
    }
    if (options.groups.back().empty()) options.groups.pop_back();
    if (options.output.empty() || options.groups.empty() || options.sizes.empty()) return std::nullopt;
    // Without --assemble the groups are flattened and every file gets a group of its own, in the
    // order given, so the rest of the program handles one shape of data.
    if (!options.assemble) {
        std::vector<Placed> all;
        for (auto& group : options.groups) all.insert(all.end(), group.begin(), group.end());
        options.groups.clear();
        for (auto& file : all) options.groups.push_back({file});
    }
    return options;
}

// A placed file with its text loaded. The SVG is kept as text because it is rasterised anew for
// each size.
struct Piece {
    std::string svg;
    ViewBox box;
    float dx, dy;
};

/// One cell of the sheet: a sprite, or a group of parts in their shared frame, fitted into size x size.
Surface renderCell(const std::vector<Piece>& pieces, int size) {
    // The bounds start inside out, so the first piece sets all four. A 40x20 box at the origin and
    // a 20x20 box moved by 30,10 span 0..50 by 0..30.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (auto& piece : pieces) {
        left = std::min(left, piece.box.x + piece.dx);
        top = std::min(top, piece.box.y + piece.dy);
        right = std::max(right, piece.box.x + piece.dx + piece.box.w);
        bottom = std::max(bottom, piece.box.y + piece.dy + piece.box.h);
    }
    // The longer side fills the cell and the shorter one is centred. In a 100 pixel cell those
    // bounds give scale 2 and offsets 0 and 20, so the second box is drawn 40x40 at 60,40.
    float scale = size / std::max(right - left, bottom - top);
    Surface cell(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    // The cell starts fully transparent, so the sheet's background shows around the art.
    SDL_FillRect(cell.get(), nullptr, SDL_MapRGBA(cell->format, 0, 0, 0, 0));
    float offsetX = (size - (right - left) * scale) / 2, offsetY = (size - (bottom - top) * scale) / 2;
    for (auto& piece : pieces) {
        int w = static_cast<int>(std::lround(piece.box.w * scale)),
            h = static_cast<int>(std::lround(piece.box.h * scale));
        Surface part = rasterise(piece.svg, w, h);
        if (!part) continue;
        SDL_Rect at{static_cast<int>(std::lround(offsetX + (piece.box.x + piece.dx - left) * scale)),
                    static_cast<int>(std::lround(offsetY + (piece.box.y + piece.dy - top) * scale)), part->w, part->h};
        // Blending lets parts overlap without their transparent pixels erasing what lies beneath.
        // Pieces are drawn in argument order, so later files end up on top.
        SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceBlendMode(cell.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(part.get(), nullptr, cell.get(), &at);
    }
    return cell;
}

} // namespace

// Returns 2 for a bad command line, 1 if SDL fails to start, a file was skipped or the sheet
// cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    auto options = parseArguments(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: mulver-contact-sheet -o OUT.png [--sizes 32,64,128] [--bg checker|dark|light|#rrggbb]"
                     " [--columns N] [--repeat N] [--assemble] FILE[@dx,dy]... [--next FILE...]\n");
        return 2;
    }
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }

    std::vector<std::vector<Piece>> cells;
    int failures = 0;
    for (auto& group : options->groups) {
        std::vector<Piece> pieces;
        for (auto& placed : group) {
            auto svg = readFile(placed.path);
            auto box = svg ? readViewBox(*svg) : std::nullopt;
            // A bad file is reported and left out, but the others are still processed; the count
            // only affects the exit code.
            if (!box) {
                std::fprintf(stderr, "%s: unreadable or without a viewBox\n", placed.path.c_str());
                ++failures;
                continue;
            }
            pieces.push_back({*svg, *box, placed.dx, placed.dy});
        }
        if (!pieces.empty()) cells.push_back(std::move(pieces));
    }

    int columns = std::min<int>(options->columns, static_cast<int>(cells.size()));
    // Rounds up: 14 cells in 12 columns give (14 + 11) / 12 = 2 rows.
    int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    int width = 0, height = 0;
    // The widest band sets the width and the heights add up. Three cells at 32, 64 and 128 without
    // repeats have steps 38, 70 and 134, giving 3 * 134 + 6 = 408 by 50 + 82 + 146 = 278. The
    // drawing loop below must use the same step and band height.
    for (int size : options->sizes) {
        int step = size * options->repeat + padding;
        width = std::max(width, columns * step + padding);
        height += rows * step + padding * 2;
    }
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    paintBackground(sheet.get(), options->background);

    int bandTop = 0;
    for (int size : options->sizes) {
        int step = size * options->repeat + padding;
        for (size_t i = 0; i < cells.size(); ++i) {
            // Rendered once per size; the repeats below copy this surface.
            Surface cell = renderCell(cells[i], size);
            SDL_SetSurfaceBlendMode(cell.get(), SDL_BLENDMODE_BLEND);
            int x = padding + static_cast<int>(i % columns) * step;
            int y = bandTop + padding + static_cast<int>(i / columns) * step;
            for (int ry = 0; ry < options->repeat; ++ry)
                for (int rx = 0; rx < options->repeat; ++rx) {
                    // Copies sit exactly one size apart with no padding, so seams would show. The
                    // rectangle is built afresh each time because SDL_BlitSurface writes the
                    // clipped result back into it.
                    SDL_Rect at{x + rx * size, y + ry * size, size, size};
                    SDL_BlitSurface(cell.get(), nullptr, sheet.get(), &at);
                }
        }
        bandTop += rows * step + padding * 2;
    }

    if (IMG_SavePNG(sheet.get(), options->output.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", options->output.c_str(), IMG_GetError());
        return 1;
    }
    IMG_Quit();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}
