// Turns content-relative asset names ("sprites/ui/coin.png") into files of the
// package. A name can never reach outside the package: absolute names, ".."
// and symbolic links that lead out are refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class AssetResolver {
public:
    /// `root` is the package's content folder; it need not exist yet.
    explicit AssetResolver(std::string root);

    /// The file for `name` when it exists inside the package, else nothing.
    std::optional<std::string> resolve(std::string_view name) const;
    /// Whether `name` is well formed: relative, '/'-separated, no "." or ".."
    /// parts, no empty parts, no backslash or NUL.
    static bool isValidName(std::string_view name);

    std::optional<std::string> readBytes(std::string_view name) const;
    const std::string& root() const { return root_; }

private:
    std::string root_;
};
