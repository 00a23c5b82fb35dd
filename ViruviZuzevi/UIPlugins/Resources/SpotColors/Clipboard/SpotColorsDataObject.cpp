#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"

#include <wx/clipbrd.h>

#include <cstring>

namespace
{
constexpr char Marker[] = {'D', 'a', 't', 'a'};
} // namespace

SpotColorsDataObject::SpotColorsDataObject(const wxString& format, size_t size)
    : wxDataObjectSimple(wxDataFormat(format)), m_size(size)
{
}

bool SpotColorsDataObject::SetData(size_t size, const void* bytes)
{
    if (!bytes || size < m_size)
        return false;
    const auto* first = static_cast<const unsigned char*>(bytes);
    m_bytes.assign(first, first + m_size);
    return true;
}

bool SpotColorsDataObject::GetDataHere(void* buffer) const
{
    if (!buffer || m_bytes.empty())
        return false;
    std::memcpy(buffer, m_bytes.data(), m_bytes.size());
    return true;
}

void SpotColorsDataObject::SetRow(long row)
{
    const int64_t value = row;
    SetData(sizeof value, &value);
}

std::optional<long> SpotColorsDataObject::GetRow() const
{
    if (m_bytes.size() != sizeof(int64_t))
        return std::nullopt;
    int64_t value = 0;
    std::memcpy(&value, m_bytes.data(), sizeof value);
    return static_cast<long>(value);
}

void DragRow(wxWindow& list, const wxString& format, long row, bool& dragging)
{
    SpotColorsDataObject object(format, SpotColorFormat::RowSize);
    object.SetRow(row);
    wxDropSource source(object, &list);
    dragging = true;
    source.DoDragDrop(wxDrag_DefaultMove);
    dragging = false;
}

bool PutClipboardMarker(const wxString& format)
{
    if (!wxTheClipboard->Open())
        return false;
    auto* object = new SpotColorsDataObject(format, SpotColorFormat::MarkerSize);
    object->SetData(sizeof Marker, Marker);
    const bool put = wxTheClipboard->SetData(object);
    wxTheClipboard->Close();
    return put;
}

bool ClipboardOffers(const wxString& format)
{
    if (!wxTheClipboard->Open())
        return false;
    const bool offers = wxTheClipboard->IsSupported(wxDataFormat(format));
    wxTheClipboard->Close();
    return offers;
}

SpotColorsDropTarget::SpotColorsDropTarget(const wxString& format, Handler handler, std::function<bool()> accepts)
    : m_object(new SpotColorsDataObject(format, SpotColorFormat::RowSize)), m_handler(std::move(handler)),
      m_accepts(std::move(accepts))
{
    SetDataObject(m_object);
}

wxDragResult SpotColorsDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult suggested)
{
    m_over = true;
    return !m_accepts || m_accepts() ? suggested : wxDragNone;
}

wxDragResult SpotColorsDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested)
{
    m_over = false;
    m_object->Clear();
    GetData();
    return m_handler ? m_handler(x, y, suggested, m_object->GetRow()) : wxDragError;
}
