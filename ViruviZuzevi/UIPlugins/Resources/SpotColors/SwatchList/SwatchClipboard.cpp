// Copying, cutting and pasting swatches, and the rows that a drag moves.

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <wx/clipbrd.h>
#include <wx/utils.h>

namespace
{
constexpr size_t LongestName = 31;
constexpr auto ClearName = "Clear";
} // namespace

// Colours go back only into a group of the kind they were copied from, substitute or not. A
// factory group takes them only when it is a superimpose one.
bool SpotColorsSwatchListPanel::CanPaste() const
{
    return !IsReadOnly() && m_group && (!IsFactoryGroup() || IsSuperImpose()) &&
           m_copiedFromSubstitute == m_substituteGroup && ClipboardOffers(SpotColorFormat::Swatch);
}

void SpotColorsSwatchListPanel::OnUpdateCopy(wxUpdateUIEvent& event)
{
    event.Enable(!IsReadOnly());
}

void SpotColorsSwatchListPanel::OnUpdateCut(wxUpdateUIEvent& event)
{
    if (IsReadOnly() || !m_group || (IsFactoryGroup() && !IsSuperImpose()))
    {
        event.Enable(false);
        return;
    }
    // Without a selection this is null and the command stays on; CopyToClipboard then returns
    // before it deletes anything.
    const stSwatch* selected = GetSelectedSwatch();
    event.Enable(!(m_columns.IsClearTonerView() && selected && selected->name == ClearName));
}

void SpotColorsSwatchListPanel::OnUpdatePaste(wxUpdateUIEvent& event)
{
    event.Enable(CanPaste());
}

void SpotColorsSwatchListPanel::OnCopy(wxCommandEvent&)
{
    if (!IsReadOnly())
        CopyToClipboard(false);
}

void SpotColorsSwatchListPanel::OnCut(wxCommandEvent&)
{
    if (!IsReadOnly() && m_group && (!IsFactoryGroup() || IsSuperImpose()))
        CopyToClipboard(true);
}

// Keeps the selected swatches as values in m_copies, where OnPaste finds them; the clipboard
// itself gets only a marker, which CanPaste looks for.
void SpotColorsSwatchListPanel::CopyToClipboard(bool cut)
{
    m_copies.clear();
    m_copiedFromSubstitute = false;
    for (const stSwatch* swatch : GetSelectedSwatches())
        m_copies.push_back(*swatch);
    // A selected row without a record makes the counts differ. Nothing is kept then, so a cut
    // cannot delete rows that were not copied.
    if (static_cast<int>(m_copies.size()) != m_list->GetSelectedItemCount())
    {
        m_copies.clear();
        return;
    }
    m_copiedFromGroup = m_group ? m_group->id : wxString();
    m_copiedFromSubstitute = m_substituteGroup;
    if (cut && m_copies.empty())
        return;
    // A clipboard that cannot be opened ends the command here, before a cut has removed any row.
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->Close();
    // The copies are values of their own, so they outlast the records deleted here.
    if (cut)
        DeleteSwatch(false);
    PutClipboardMarker(SpotColorFormat::Swatch);
}

void SpotColorsSwatchListPanel::OnPaste(wxCommandEvent&)
{
    if (!CanPaste() || !m_manager)
        return;
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const long position = selected < 0 ? m_list->GetItemCount() : selected;

    wxString prefix;
    wxString suffix;
    // The names are offered those of the group that was copied from.
    if (m_owner.GetPrefixAndSuffix(m_outputProfileId, m_copiedFromGroup, prefix, suffix) == wxID_ABORT ||
        ServerHasGone())
        return;

    const wxBusyCursor busy;
    // Each name is made unique against the rows and the copies before it, and all go to the server at once.
    std::vector<std::unique_ptr<stSwatch>> pasted;
    bool tooLong = false;
    const size_t listed = m_swatches.size();
    for (const stSwatch& copied : m_copies)
    {
        auto swatch = std::make_unique<stSwatch>(copied);
        swatch->serverIndex = -1;
        // The name changes only when both parts are filled in; otherwise the copy goes on under
        // its own name.
        if (!prefix.empty() && !suffix.empty())
            swatch->name = prefix + swatch->name + suffix;
        swatch->name = GetUniqueColorName(swatch->name);
        // A name of 31 characters passes. One of 32 ends the loop, but the copies before it are
        // still sent, and the message comes after them.
        if (swatch->name.length() > LongestName)
        {
            tooLong = true;
            break;
        }
        // Listed for the names that follow; taken out again below.
        m_swatches.push_back(std::make_unique<stSwatch>(*swatch));
        pasted.push_back(std::move(swatch));
    }
    m_swatches.resize(listed);

    std::vector<const stSwatch*> records;
    for (const auto& swatch : pasted)
        records.push_back(swatch.get());
    std::vector<bool> added;
    // With nothing to send the server is not called and this stays false, so a too-long first name
    // gets its own message.
    const bool refused =
        !records.empty() &&
        m_manager->AddColors(m_outputProfileId, m_group->id, position, records, m_speciality, added) != 0;
    if (!records.empty() && !refused)
    {
        // Each lands at the position in turn, so they end up in the reverse of their copy order.
        const long at = std::min<long>(position, static_cast<long>(m_swatches.size()));
        // The rows are coloured through these profiles, so they are opened before the first
        // insertion.
        SetICCProfiles();
        m_list->Freeze();
        for (size_t i = 0; i < pasted.size(); ++i)
        {
            if (!added[i])
                continue;
            // The plain pointer is taken first, since the move into m_swatches leaves pasted[i]
            // null.
            stSwatch* inserted = pasted[i].get();
            m_swatches.insert(m_swatches.begin() + at, std::move(pasted[i]));
            InsertItemInList(at, inserted);
        }
        m_list->Thaw();
        RefreshCountAndDate();
    }
    // A colour that the server turns down goes silently; the whole paste refused is said.
    if (refused)
        ShowError(this, _("Swatch is not added."), _("Spot Colors"));
    else if (tooLong)
        ShowError(this, _("Swatch is not duplicated."), _("Spot Colors"));
}

bool SpotColorsSwatchListPanel::CanDragRows() const
{
    return !m_columns.IsClearTonerView() && !IsReadOnly() && !IsFactoryGroup();
}

// Expects the record to stand at `to` in m_swatches already; only the shown row is still to
// follow.
void SpotColorsSwatchListPanel::ShowMovedRow(long from, long to)
{
    // Deleting first makes `to` count in the list without the old row. From 1 to 3, the rows below
    // 1 move up, and the insertion at 3 matches m_swatches[3].
    m_list->DeleteItem(from);
    SetICCProfiles();
    InsertItemInList(to, m_swatches[to].get());
    SelectIndexInList(to);
}
