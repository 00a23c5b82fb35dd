#pragma once

#include <orvane/framework/FeatureManager.h>

#include <memory>
#include <vector>

/// The two lists of a server's fonts.
enum enumFontType
{
    PS_FONT = 1,
    PCL_FONT = 2
};

/// What kind of file a font came from.
enum enumFontFormatType : int
{
    FONT_FORMAT_POSTSCRIPT = 1,
    FONT_FORMAT_PCL_DISK = 2,
    FONT_FORMAT_PCL_SOFT = 4,
    FONT_FORMAT_PCL_INTERNAL = 8,
    FONT_FORMAT_TRUETYPE = 16
};

/// One font on the server.
struct stFontType
{
    wxString name;
    enumFontFormatType format = FONT_FORMAT_POSTSCRIPT;
    int locked = 0; ///< non-zero: it came with the server and cannot be deleted
};

/// A font that is being added; opaque to the caller.
struct AddFontOperation;
using AddFontHandle = std::shared_ptr<AddFontOperation>;

/// The server's PostScript and PCL fonts. Operations that give a `long` give 0 for success.
class FontsManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Fonts;

    /// The fonts of a kind as last read, in the list's order.
    virtual std::vector<stFontType> GetFonts(enumFontType kind) const = 0;
    /// False when the kind has no font of that name.
    virtual bool GetFontInfo(enumFontType kind, const wxString& name, stFontType& font) const = 0;
    /// Whether the kind's list has an order by name, and which.
    virtual void GetSortInfo(enumFontType kind, bool& sorted, bool& ascending) const = 0;
    /// Orders the kind's list by name and keeps that order on the server.
    [[nodiscard]] virtual long SortFontList(enumFontType kind, bool ascending) = 0;
    /// Reads the kind's list from the server again.
    virtual void ReInitialize(enumFontType kind) = 0;
    /// A locked font is refused.
    [[nodiscard]] virtual long DeleteFont(enumFontType kind, const wxString& name) = 0;

    virtual bool IsPCLSupported() const = 0;
    virtual bool IsBackupRestoreSupported() const = 0;

    /// Starts adding the file as a font of that format, in the background; `handle` follows it. The file is
    /// stored only when it is a font of that format, under the name the font gives itself, so it replaces
    /// only the same font. A file that cannot be read is refused, and the handle then reports it done.
    [[nodiscard]] virtual long AddFont(enumFontFormatType format, const wxString& path, AddFontHandle& handle) = 0;
    /// `percent` from 0 to 100; `done` non-zero once the font is stored or has failed. For any thread.
    virtual long GetAddFontProgress(const AddFontHandle& handle, float& percent, int& done) const = 0;
    /// Ends following the operation; the font stays if it was stored.
    virtual long ReleaseAddFont(AddFontHandle& handle) = 0;
    /// Whether the operation stored its font; false while it runs and after a failure.
    virtual bool HasAddedFont(const AddFontHandle& handle) const = 0;
    /// Why an operation that has ended stored no font, in a sentence for the operator that names the file:
    /// it could not be read, it is no font of that kind, or the server refused it. Empty otherwise.
    virtual wxString GetAddFontProblem(const AddFontHandle& handle) const = 0;
};
