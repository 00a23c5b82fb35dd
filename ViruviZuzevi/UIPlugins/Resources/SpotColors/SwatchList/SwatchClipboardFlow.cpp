/*
 * Decides whether swatches can be copied, cut or pasted in one list, and carries those commands
 * out through SwatchRows. CopyToClipboard keeps the selected records by value, with the id and
 * kind of their group. CanPaste later compares that kind with the current group's, and Paste
 * clones the copies under unique names, sends them in one AddColors call and lists those the
 * server accepted. Pasting does not use the copies up, so they can be pasted again.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchClipboardFlow.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <wx/clipbrd.h>
#include <wx/utils.h>

namespace
{
constexpr size_t LongestName = 31;
constexpr auto ClearName = "Clear";

// The search starts at -1, before the first row, and ends when no selected row follows, so the
// rows come out in ascending order.
std::vector<long> SelectedRows(const ProfilesListCtrl& list)
{
    std::vector<long> rows;
    for (long row = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}

} // namespace

bool SwatchClipboardFlow::CanCopy() const
{
    return !m_rows.IsReadOnly();
}

// A cut is refused in a factory group unless it is superimposed. In the clear-toner view the row
// named "Clear" stays too; only the first selected row is looked at for that.
bool SwatchClipboardFlow::CanCut() const
{
    if (m_rows.IsReadOnly() || !m_rows.Group() || (m_rows.IsFactoryGroup() && !m_rows.IsSuperImpose()))
        return false;
    const long first = m_rows.Rows().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const auto* selected = first < 0 ? nullptr : reinterpret_cast<const stSwatch*>(m_rows.Rows().GetItemData(first));
    return !(m_rows.IsClearTonerView() && selected && selected->name == ClearName);
}

bool SwatchClipboardFlow::CanPaste() const
{
    return !m_rows.IsReadOnly() && m_rows.Group() && (!m_rows.IsFactoryGroup() || m_rows.IsSuperImpose()) &&
           m_copiedFromSubstitute == m_rows.IsSubstituteGroup() && ClipboardOffers(SpotColorFormat::Swatch);
}

void SwatchClipboardFlow::CopyToClipboard(bool cut)
{
    if (!CanCopy() || (cut && !CanCut()))
        return;
    // Earlier copies are dropped before the new ones are read, so a copy that stops halfway cannot
    // leave a mixture.
    m_copies.clear();
    m_copiedFromSubstitute = false;
    const ProfilesListCtrl& list = m_rows.Rows();
    for (const long row : SelectedRows(list))
    {
        // A row without its record would copy less than the operator chose: then nothing is copied.
        const auto* swatch = reinterpret_cast<const stSwatch*>(list.GetItemData(row));
        if (!swatch)
        {
            m_copies.clear();
            return;
        }
        m_copies.push_back(*swatch);
    }
    m_copiedFromGroup = m_rows.Group() ? m_rows.Group()->id : wxString();
    m_copiedFromSubstitute = m_rows.IsSubstituteGroup();
    if (cut && m_copies.empty())
        return;
    // Opening is only a trial, made before any row is deleted: while the clipboard cannot be had,
    // a cut leaves its rows in place.
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->Close();
    if (cut)
        m_rows.DeleteSelectedRows();
    PutClipboardMarker(SpotColorFormat::Swatch);
}

void SwatchClipboardFlow::Paste()
{
    SpotColorsManager* manager = m_rows.Manager();
    if (!CanPaste() || !manager)
        return;
    const long selected = m_rows.Rows().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // Row indices start at 0, so the item count is the position just behind the last row.
    const long position = selected < 0 ? m_rows.Rows().GetItemCount() : selected;

    wxString prefix;
    wxString suffix;
    // The names are offered those of the group that was copied from.
    if (m_rows.AskPrefixAndSuffix(m_copiedFromGroup, prefix, suffix) == wxID_ABORT || ServerHasGone())
        return;

    const wxBusyCursor busy;
    // Each name is made unique against the rows and the copies before it, and all go to the server at once.
    auto& records = m_rows.Records();
    std::vector<std::unique_ptr<stSwatch>> pasted;
    bool tooLong = false;
    const size_t listed = records.size();
    for (const stSwatch& copied : m_copies)
    {
        auto swatch = std::make_unique<stSwatch>(copied);
        swatch->serverIndex = -1;
        if (!prefix.empty() && !suffix.empty())
            swatch->name = prefix + swatch->name + suffix;
        swatch->name = m_rows.GetUniqueColorName(swatch->name);
        // A name that is too long ends the loop, but the copies before it are still sent. With
        // five copies and the third too long, two are added and the error is shown afterwards.
        if (swatch->name.length() > LongestName)
        {
            tooLong = true;
            break;
        }
        // Listed for the names that follow; taken out again below.
        records.push_back(std::make_unique<stSwatch>(*swatch));
        pasted.push_back(std::move(swatch));
    }
    // The temporary records have no rows in the list, so they must go before InsertRows adds the
    // accepted ones.
    records.resize(listed);

    std::vector<const stSwatch*> sent;
    for (const auto& swatch : pasted)
        sent.push_back(swatch.get());
    std::vector<bool> added;
    // The call is skipped when no copy passed the name check. A result other than 0 refuses the
    // whole batch, whereas `added` answers for each swatch in the order sent.
    const bool refused = !sent.empty() && manager->AddColors(m_rows.OutputProfileId(), m_rows.Group()->id, position,
                                                             sent, m_rows.IsSpeciality(), added) != 0;
    if (!sent.empty() && !refused)
    {
        // A colour that the server turns down goes silently.
        std::vector<std::unique_ptr<stSwatch>> taken;
        for (size_t i = 0; i < pasted.size(); ++i)
        {
            if (i < added.size() && added[i])
                taken.push_back(std::move(pasted[i]));
        }
        // The position was read before the prefix dialog and is limited here to the current end of
        // the records.
        m_rows.InsertRows(std::min<long>(position, static_cast<long>(records.size())), std::move(taken));
        m_rows.RefreshCountAndDate();
    }
    if (refused)
        ShowError(&m_rows.Window(), _("Swatch is not added."), _("Spot Colors"));
    else if (tooLong)
        ShowError(&m_rows.Window(), _("Swatch is not duplicated."), _("Spot Colors"));
}
