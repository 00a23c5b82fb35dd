#include <orvane/appdata/ResourceService.h>

#include <orvane/appdata/Themer.h>
#include <orvane/framework/Files.h>
#include <orvane/framework/Installation.h>
#include <orvane/ui/KeptDrawing.h>

#include <wx/display.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <optional>

namespace
{

/// The colour of line icons, which gives way to the accent under the mouse.
constexpr const char* IconStroke = "#4A5565";

const std::map<enumButtonType, const char*> ToolPictures = {
    {enumButtonType::New, "tool_new"},
    {enumButtonType::Edit, "tool_edit"},
    {enumButtonType::Delete, "tool_delete"},
    {enumButtonType::Import, "tool_import"},
    {enumButtonType::Export, "tool_export"},
    {enumButtonType::Save, "tool_save"},
    {enumButtonType::Backup, "tool_backup"},
    {enumButtonType::Restore, "tool_restore"},
    {enumButtonType::Print, "tool_print"},
    {enumButtonType::Refresh, "tool_refresh"},
    {enumButtonType::Settings, "tool_settings"},
    {enumButtonType::Chevron, "tool_chevron"},
    {enumButtonType::Duplicate, "tool_duplicate"},
    {enumButtonType::Publish, "tool_publish"},
    {enumButtonType::Unpublish, "tool_unpublish"},
    {enumButtonType::ResetToFactory, "tool_reset"},
    {enumButtonType::PaperSimulation, "tool_paper"},
    {enumButtonType::TwoColorMapping, "tool_two_color"},
    {enumButtonType::Find, "tool_find"},
    {enumButtonType::Instrument, "tool_instrument"},
    {enumButtonType::NewPrinter, "tool_new"},
    {enumButtonType::DuplicatePrinter, "tool_duplicate"},
    {enumButtonType::EditPrinter, "tool_edit"},
    {enumButtonType::PublishPrinter, "tool_publish"},
    {enumButtonType::DeletePrinter, "tool_delete"},
    {enumButtonType::UnpublishPrinter, "tool_unpublish"},
    {enumButtonType::ExportAndClear, "tool_export_clear"},
    {enumButtonType::SetDefault, "tool_default"},
    {enumButtonType::Details, "tool_details"}};

wxBitmapBundle LoadPicture(const wxString& name, enumImageType state)
{
    const wxString stem = name.EndsWith(".png") ? name.BeforeLast('.') : name;
    const auto path = Installation::DataDir() / "pictures" / (stem.utf8_string() + ".svg");
    std::optional<std::string> text = ReadWholeFile(path);
    wxMemoryInputStream bytes(text ? text->data() : nullptr, text ? text->size() : 0);
    wxXmlDocument document;
    if (!text || !document.Load(bytes))
        return {};

    wxXmlNode& root = *document.GetRoot();
    const wxSize size(wxAtoi(root.GetAttribute("width", "16")), wxAtoi(root.GetAttribute("height", "16")));
    // Most pictures are drawn from the file as it stands: writing the document out costs more than reading
    // it.
    if (state == enumImageType::Disabled)
    {
        root.AddAttribute("opacity", "0.38");
        wxStringOutputStream stream;
        document.Save(stream);
        text = stream.GetString().utf8_string();
    }
    else if (state == enumImageType::Hover || state == enumImageType::Pressed)
    {
        wxString svg = wxString::FromUTF8(*text);
        svg.Replace(IconStroke, GetTheme().accent.GetAsString(wxC2S_HTML_SYNTAX));
        text = svg.utf8_string();
    }
    return KeptDrawing(*text, size);
}

wxBitmap AtDisplayScale(const wxBitmapBundle& bundle)
{
    if (!bundle.IsOk())
        return {};
    return bundle.GetBitmap(bundle.GetPreferredBitmapSizeAtScale(wxDisplay().GetScaleFactor()));
}

} // namespace

ResourceService* ResourceService::GetResourceService()
{
    static ResourceService service;
    return &service;
}

wxBitmapBundle ResourceService::GetBundle(const wxString& name, enumImageType state)
{
    return Find(name, state).bundle;
}

wxBitmap ResourceService::GetBitmapResource(const wxString& name, enumImageType state)
{
    // Most pictures go to controls as bundles, so a bitmap is drawn only for those that are asked for one.
    Picture& picture = Find(name, state);
    if (!picture.bitmap.IsOk())
        picture.bitmap = AtDisplayScale(picture.bundle);
    return picture.bitmap;
}

wxBitmap ResourceService::GetNewToolbarBitmap(enumButtonType type, enumImageType state)
{
    const auto found = ToolPictures.find(type);
    return found != ToolPictures.end() ? GetBitmapResource(found->second, state) : wxBitmap();
}

ResourceService::Picture& ResourceService::Find(const wxString& name, enumImageType state)
{
    const auto [entry, isNew] = m_pictures.try_emplace({name, state});
    Picture& picture = entry->second;
    if (isNew)
        picture.bundle = LoadPicture(name, state);
    return picture;
}

wxBitmap GetBitmapResource(const wxString& name)
{
    return ResourceService::GetResourceService()->GetBitmapResource(name);
}

wxBitmapBundle GetBundleResource(const wxString& name)
{
    return ResourceService::GetResourceService()->GetBundle(name);
}
