#pragma once

#include <wx/bmpbndl.h>

#include <map>
#include <utility>

/// The pictures of the tool bars.
enum class enumButtonType
{
    New = 0,
    Edit = 1,
    Delete = 3,
    Import = 4,
    Export = 5,
    Save = 6,
    Backup = 7,
    Restore = 8,
    Print = 9,
    Refresh = 10,
    Settings = 11,
    Chevron = 12,
    Duplicate = 13,
    Publish = 14,
    Unpublish = 15,
    ResetToFactory = 19,
    PaperSimulation = 21,
    TwoColorMapping = 22,
    Find = 25,
    Instrument = 26,
    NewPrinter = 35,
    DuplicatePrinter = 36,
    EditPrinter = 37,
    PublishPrinter = 38,
    DeletePrinter = 39,
    UnpublishPrinter = 40,
    ExportAndClear = 42,
    SetDefault = 44,
    Details = 45
};

/// The looks of a picture.
enum class enumImageType
{
    Normal,
    Disabled,
    Hover,
    Pressed
};

/// The installed pictures by name: "help_16.png" and "help_16" both mean pictures/help_16.svg, at the size
/// that its `width` and `height` give. A name without a picture gives an invalid bitmap. For the interface
/// thread.
class ResourceService
{
public:
    static ResourceService* GetResourceService();

    /// For controls, which pick the scale themselves.
    wxBitmapBundle GetBundle(const wxString& name, enumImageType state = enumImageType::Normal);
    /// For drawing. It has the display's scale, so measure it with `GetLogicalSize()`.
    wxBitmap GetBitmapResource(const wxString& name, enumImageType state = enumImageType::Normal);
    wxBitmap GetNewToolbarBitmap(enumButtonType type, enumImageType state);

private:
    struct Picture
    {
        wxBitmapBundle bundle;
        wxBitmap bitmap; ///< drawn when it is first asked for
    };

    Picture& Find(const wxString& name, enumImageType state);

    std::map<std::pair<wxString, enumImageType>, Picture> m_pictures;
};

/// Short for `ResourceService::GetResourceService()->GetBitmapResource(name)`.
wxBitmap GetBitmapResource(const wxString& name);
/// Short for `ResourceService::GetResourceService()->GetBundle(name)`.
wxBitmapBundle GetBundleResource(const wxString& name);
