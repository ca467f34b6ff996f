/*
 * Keeps one shared table of name checks by kind, which parsing of asset name fields consults
 * through accepts(); setting a kind again replaces its check.
 */
#include "platform/scene/AssetName.h"

namespace platform {

AssetValidators& AssetValidators::shared() {
    static AssetValidators validators;
    return validators;
}

void AssetValidators::set(std::string kind, Validator validator) {
    validators_[std::move(kind)] = std::move(validator);
}

void AssetValidators::remove(std::string_view kind) {
    if (const auto it = validators_.find(kind); it != validators_.end()) validators_.erase(it);
}

bool AssetValidators::has(std::string_view kind) const { return validators_.find(kind) != validators_.end(); }

bool AssetValidators::accepts(std::string_view kind, std::string_view name) const {
    if (name.empty()) return true;
    const auto it = validators_.find(kind);
    // The middle test covers a kind registered with an empty std::function, which would throw if
    // called.
    return it == validators_.end() || !it->second || it->second(name);
}

} // namespace platform
