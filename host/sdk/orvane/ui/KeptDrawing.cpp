#include <orvane/ui/KeptDrawing.h>

#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace
{

/// Far more than any picture of ours takes.
constexpr std::uintmax_t PictureLimit = std::uintmax_t(64) << 20;

/// FNV-1a: the same name for the same text in every run and every build.
std::uint64_t NameOf(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 1099511628211ULL;
    return hash;
}

/// The size that a PNG's header gives, read without decoding the picture; nothing for bytes that do not begin
/// as a PNG does. The header is the first chunk of every PNG, so a few bytes tell what the toolkit would make
/// room for.
std::optional<wxSize> StatedSize(std::string_view png)
{
    using namespace std::string_view_literals;
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n"sv;
    constexpr std::string_view header = "\0\0\0\x0dIHDR"sv; // its length and its type
    constexpr std::size_t width = 16;
    constexpr std::size_t height = 20;
    if (png.size() < height + 4 || !png.starts_with(signature) || png.substr(signature.size(), 8) != header)
        return std::nullopt;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[i]);
        return value;
    };
    if (word(width) > INT_MAX || word(height) > INT_MAX)
        return std::nullopt;
    return wxSize(int(word(width)), int(word(height)));
}

std::string Hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

class KeptDrawingImpl : public wxBitmapBundleImpl
{
public:
    KeptDrawingImpl(const wxBitmapBundle& drawing, std::uint64_t name)
        : m_drawing(drawing), m_name(Hex(name))
    {
    }

    wxSize GetDefaultSize() const override { return m_drawing.GetDefaultSize(); }
    /// A drawing is drawn at any scale.
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return GetDefaultSize() * scale; }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        const auto shown = std::ranges::find(m_shown, size, &wxBitmap::GetSize);
        if (shown != m_shown.end())
            return *shown;

        const std::filesystem::path file = Installation::UserCacheDir() / "pictures" /
                                           (m_name + '-' + std::to_string(size.x) + 'x' +
                                            std::to_string(size.y) + ".png");
        wxImage picture = ReadKept(file, size);
        if (!picture.IsOk())
        {
            picture = Draw(size);
            Keep(picture, file);
        }
        if (!picture.IsOk())
            return {};
        // A picture is handed on as it is read back, so that the first start shows what the next ones show.
        return m_shown.emplace_back(picture);
    }

private:
    static wxImage ReadKept(const std::filesystem::path& file, const wxSize& size)
    {
        const std::optional<std::string> bytes = ReadWholeFile(file, PictureLimit);
        // A small file can say that it is a picture of gigabytes; only one of the size asked for is decoded.
        if (!bytes || StatedSize(*bytes) != size)
            return {};
        const wxLogNull quiet; // a damaged picture is drawn again
        wxMemoryInputStream stream(bytes->data(), bytes->size());
        wxImage picture;
        if (!picture.LoadFile(stream, wxBITMAP_TYPE_PNG) || picture.GetSize() != size)
            return {};
        return picture;
    }

    wxImage Draw(const wxSize& size) const
    {
        const wxBitmap drawn = m_drawing.GetBitmap(size);
        return drawn.IsOk() ? drawn.ConvertToImage() : wxImage();
    }

    static void Keep(const wxImage& picture, const std::filesystem::path& file)
    {
        const wxLogNull quiet; // a picture that cannot be kept is drawn again next time
        wxMemoryOutputStream stream;
        if (!picture.IsOk() || !picture.SaveFile(stream, wxBITMAP_TYPE_PNG))
            return;
        std::string bytes(stream.GetLength(), '\0');
        stream.CopyTo(bytes.data(), bytes.size());
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::ignore = WriteScratchFile(file, bytes);
    }

    const wxBitmapBundle m_drawing;
    const std::string m_name;
    std::vector<wxBitmap> m_shown;
};

} // namespace

wxBitmapBundle KeptDrawing(const std::string& svg, const wxSize& defaultSize)
{
    // Read at once, so that a drawing that cannot be drawn is refused here, as the toolkit refuses it.
    const wxBitmapBundle drawing = wxBitmapBundle::FromSVG(svg.c_str(), defaultSize);
    if (!drawing.IsOk())
        return {};
    return wxBitmapBundle::FromImpl(new KeptDrawingImpl(drawing, NameOf(svg)));
}
