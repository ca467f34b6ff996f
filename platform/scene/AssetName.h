#pragma once

#include "platform/scene/FieldTraits.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Checks asset names by kind ("sprite", "sound", "text") as content loads. The graphics, audio and
/// localization layers register theirs; a kind without a validator accepts every name.
class AssetValidators {
public:
    /// True when an asset of that name exists.
    using Validator = std::function<bool(std::string_view name)>;

    static AssetValidators& shared();
    void set(std::string kind, Validator validator);
    void remove(std::string_view kind);
    bool has(std::string_view kind) const;
    /// An empty name always passes: it stands for no asset.
    bool accepts(std::string_view kind, std::string_view name) const;

private:
    std::map<std::string, Validator, std::less<>> validators_;
};

/// The name of an asset of one kind, checked by that kind's validator when content sets it.
template <class Kind>
struct AssetName {
    std::string name;

    bool empty() const { return name.empty(); }
    friend bool operator==(const AssetName&, const AssetName&) = default;
};

struct SpriteKind {
    static constexpr const char* kind = "sprite";
    static constexpr const char* noun = "sprite";
};
struct SoundKind {
    static constexpr const char* kind = "sound";
    static constexpr const char* noun = "sound";
};
struct TextKind {
    static constexpr const char* kind = "text";
    static constexpr const char* noun = "text key";
};

using SpriteName = AssetName<SpriteKind>;
using SoundName = AssetName<SoundKind>;
using TextKey = AssetName<TextKind>;

template <class Kind>
struct FieldTraits<AssetName<Kind>> {
    static void parse(AssetName<Kind>& value, std::string_view text, FieldReader& reader, Component&) {
        const auto name = fields::trim(text);
        if (!AssetValidators::shared().accepts(Kind::kind, name))
            reader.fail(std::string("unknown ") + Kind::noun + " \"" + std::string(name) + "\"");
        value.name = name;
    }
    static void copy(const AssetName<Kind>& from, AssetName<Kind>& to, const CloneMap&) { to = from; }
};

} // namespace platform
