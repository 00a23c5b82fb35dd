/*
 * Two ways of putting a colour into the group on the server, which is asked first: the list
 * changes only after it has answered 0. A new colour is followed by a reload of the whole group,
 * while a duplicate is inserted as one row from the record already at hand. Failures come back as
 * non-zero.
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SwatchAddFlow.h"

#include "controls/ReportList/ProfilesListCtrl.h"
#include "util/Modal.h"

#include <wx/utils.h>

long SwatchAddFlow::Add(const stSwatch* swatch)
{
    const wxBusyCursor busy;
    SpotColorsManager* manager = m_rows.Manager();
    if (!swatch || !manager || !m_rows.Group())
    {
        // The group may have gone while the colour's dialog was open.
        if (!ServerHasGone())
            ShowError(&m_rows.Window(), _("Swatch is not added."), m_rows.Caption());
        return -1;
    }
    // With five rows and none selected the position is 5, the end; with row 2 selected it is 2,
    // and the reload gets the same number.
    const long selected = SelectedRow(m_rows);
    const long position = selected < 0 ? m_rows.Rows().GetItemCount() : selected;
    const long result =
        manager->AddColor(m_rows.OutputProfileId(), m_rows.Group()->id, position, swatch, m_rows.IsSpeciality());
    if (result != 0)
    {
        ShowError(&m_rows.Window(), _("Swatch is not added."), m_rows.Caption());
        return result;
    }
    m_rows.ReloadGroup(position);
    m_rows.RowsArrived();
    return 0;
}

void SwatchAddFlow::DuplicateSelected()
{
    const long row = SelectedRow(m_rows);
    if (row >= 0 && !m_rows.IsReadOnly() && Duplicate(row, row + 1) == 0)
        m_rows.SelectRow(row + 1);
}

long SwatchAddFlow::Duplicate(long source, long target)
{
    const wxBusyCursor busy;
    auto& records = m_rows.Records();
    SpotColorsManager* manager = m_rows.Manager();
    if (source < 0 || source >= static_cast<long>(records.size()) || !manager || !m_rows.Group())
        return -1;
    auto copy = std::make_unique<stSwatch>(*records[source]);
    copy->name = m_rows.GetUniqueColorName(copy->name);
    // Stays -1 when the unique name is too long, so the server is not asked and the refusal below
    // is shown.
    long result = -1;
    if (copy->name.length() <= LongestSwatchName)
        result = manager->AddColor(m_rows.OutputProfileId(), m_rows.Group()->id, target, copy.get(),
                                   m_rows.IsSpeciality());
    if (result != 0)
    {
        ShowError(&m_rows.Window(), _("Swatch is not duplicated."), _("Spot Colors"));
        return ServerHasGone() ? -1 : result;
    }
    // The server got the target as it was given; the list needs one within its records, so with
    // four of them 9 becomes 4.
    target = std::clamp(target, 0L, static_cast<long>(records.size()));
    std::vector<std::unique_ptr<stSwatch>> inserted;
    inserted.push_back(std::move(copy));
    m_rows.InsertRows(target, std::move(inserted));
    m_rows.RefreshCountAndDate();
    return 0;
}
