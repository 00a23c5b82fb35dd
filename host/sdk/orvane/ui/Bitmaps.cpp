/*
 * Turns picture data, picture files and SVG drawings into bitmaps, and composes new ones on a
 * transparent ground. Raster pictures go through Decode, while SVG files go through ReadDrawing,
 * which insists on a usable size before it builds a bundle. What cannot be decoded comes back as
 * an invalid bitmap or bundle, so callers have to test IsOk().
 */
#include <orvane/ui/Bitmaps.h>

#include <orvane/appdata/Themer.h>
#include <orvane/framework/Files.h>
#include <orvane/ui/KeptDrawing.h>

#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>

namespace
{

template <class Source>
wxBitmap Decode(Source& source, wxBitmapType type)
{
    // A missing PNG handler is taken as the sign that the image handlers are not registered yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();

    const wxLogNull quiet;
    const wxImage image(source, type);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxString FullPath(const wxString& path, const wxString& folder)
{
    wxFileName file(path);
    // An absolute path ignores the folder; an empty folder means the current directory.
    file.MakeAbsolute(folder);
    return file.GetFullPath();
}

wxBitmapBundle ReadDrawing(const wxString& path)
{
    const std::optional<std::string> svg = ReadWholeFile(path.utf8_string());
    if (!svg)
        return {};
    const wxLogNull quiet;
    wxMemoryInputStream stream(svg->data(), svg->size());
    wxXmlDocument document;
    if (!document.Load(stream))
        return {};

    const wxXmlNode& root = *document.GetRoot();
    // wxAtoi reads the leading digits, so "24px" counts as 24. A missing attribute gives 0 and the
    // drawing is refused below.
    const wxSize size(wxAtoi(root.GetAttribute("width")), wxAtoi(root.GetAttribute("height")));
    if (size.x <= 0 || size.y <= 0)
        return {};
    return KeptDrawing(*svg, size);
}

wxBitmap TransparentBitmap(const wxSize& size)
{
    const double scale = wxDisplay().GetScaleFactor();
    // The image is made in physical pixels: 100 x 20 at scale 2 becomes 200 x 40, and passing the
    // scale on keeps the logical size at 100 x 20.
    wxImage image(size * scale);
    image.InitAlpha();
    // InitAlpha() leaves an image without a mask opaque, so the alpha values must be cleared
    // afterwards.
    std::fill_n(image.GetAlpha(), image.GetWidth() * image.GetHeight(), wxIMAGE_ALPHA_TRANSPARENT);
    return {image, wxBITMAP_SCREEN_DEPTH, scale};
}

} // namespace

wxBitmap CUGetBitmapFromMemory(const void* data, size_t length)
{
    wxMemoryInputStream stream(data, length);
    return Decode(stream, wxBITMAP_TYPE_ANY);
}

wxBitmap CULoadBitmapFile(const wxString& path, const wxString& folder, wxBitmapType type)
{
    const wxString fullPath = FullPath(path, folder);
    // The extension alone decides, in either case of letters; for SVG the type argument plays no
    // part.
    if (!wxFileName(fullPath).GetExt().IsSameAs("svg", false))
        return Decode(fullPath, type);
    const wxBitmapBundle drawing = ReadDrawing(fullPath);
    return drawing.IsOk() ? drawing.GetBitmap(drawing.GetDefaultSize()) : wxBitmap();
}

wxBitmapBundle CULoadDrawingFile(const wxString& path, const wxString& folder)
{
    return ReadDrawing(FullPath(path, folder));
}

wxBitmap GetFullScreenGradient()
{
    wxBitmap bitmap(wxGetDisplaySize());
    // The temporary device context ends with this statement and so lets go of the bitmap before it
    // is returned.
    wxMemoryDC(bitmap).GradientFillLinear(wxRect(bitmap.GetSize()), GetTheme().background, GetTheme().band,
                                          wxDOWN);
    return bitmap;
}

wxBitmap QelBitmapFactory::CreateTextBitmap(const wxSize& size, const wxPoint& position, const wxFont& font,
                                            const wxString& text, const wxColour& colour)
{
    wxBitmap bitmap = TransparentBitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    dc.DrawText(text, position);
    // The context outlives the return expression, so the bitmap is deselected by hand before it is
    // handed out.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap QelBitmapFactory::MergeBitmaps(const wxBitmap& base, const wxBitmap& overlay,
                                        const wxPoint& position)
{
    // The result has the size of the base, so an overlay that reaches past its edge is cut off.
    // The overlay is drawn second and covers the base.
    wxBitmap bitmap = TransparentBitmap(base.GetLogicalSize());
    wxMemoryDC dc(bitmap);
    dc.DrawBitmap(base, 0, 0, true);
    dc.DrawBitmap(overlay, position, true);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
