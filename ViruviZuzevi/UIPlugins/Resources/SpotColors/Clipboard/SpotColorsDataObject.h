#pragma once

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include <functional>
#include <optional>
#include <vector>

/// The formats in which swatches and groups travel by the clipboard and by dragging. Only a marker or a row
/// travels: what is copied stays with the list that copied it.
namespace SpotColorFormat
{
constexpr auto Swatch = "Spotcolors Swatch Format";
constexpr auto Profile = "Spotcolors Profile Format";
/// The bytes on the clipboard: "Data".
constexpr size_t MarkerSize = 4;
/// A dragged row, as a signed 64-bit number.
constexpr size_t RowSize = 8;
} // namespace SpotColorFormat

/// Raw bytes of a fixed size in a format of its own.
class SpotColorsDataObject : public wxDataObjectSimple
{
public:
    SpotColorsDataObject(const wxString& format, size_t size);

    /// Takes `size` bytes; a shorter block, or none, is refused.
    bool SetData(size_t size, const void* bytes) override;
    size_t GetDataSize() const override { return m_bytes.size(); }
    bool GetDataHere(void* buffer) const override;

    /// A row to drag, and the row that was dropped; nothing when the payload is not a row.
    void SetRow(long row);
    std::optional<long> GetRow() const;
    void Clear() { m_bytes.clear(); }

private:
    const size_t m_size;
    std::vector<unsigned char> m_bytes;
};

/// Drags a row of a list in a format, as a move unless the operator asks for a copy; `dragging` is true until
/// the drag ends, so that the list's own drop target knows the drag for its own.
void DragRow(wxWindow& list, const wxString& format, long row, bool& dragging);

/// Puts the marker of a format on the clipboard. False when the clipboard cannot be opened.
bool PutClipboardMarker(const wxString& format);
/// Whether the clipboard holds that format.
bool ClipboardOffers(const wxString& format);

/// Hands each drop of a format to a handler, with the row that it carries. While `accepts` says no, the
/// pointer shows that nothing can be dropped.
class SpotColorsDropTarget : public wxDropTarget
{
public:
    using Handler =
        std::function<wxDragResult(wxCoord x, wxCoord y, wxDragResult suggested, std::optional<long> row)>;

    SpotColorsDropTarget(const wxString& format, Handler handler, std::function<bool()> accepts = {});

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    void OnLeave() override { m_over = false; }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;
    /// Whether a drag of the format is over the window now.
    bool IsDragOver() const { return m_over; }

private:
    SpotColorsDataObject* m_object;
    Handler m_handler;
    std::function<bool()> m_accepts;
    bool m_over = false;
};
