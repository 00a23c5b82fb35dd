#pragma once

#include <optional>
#include <string>

/// Font files as the server takes them.
class CLWFNFontFile
{
public:
    /// The path of a PostScript Type 1 binary made from the file, where one is needed. The server takes every
    /// file as it is, so there is never one: the file is uploaded unchanged.
    static std::optional<std::string> ConvertToPFB(const std::string& path)
    {
        (void)path;
        return std::nullopt;
    }
};
