/*
 * Shows the levels of one device in two columns, colorants and other consumables, and passes them
 * on from UpdateData. Each list is split by the consumable rules, completed by the manager with
 * its special toners, and then handed to the columns. The manager may be null: headings then keep
 * their default and no special toners are added.
 */
#include "UIPlugins/General/Info/ConsumablesPanel.h"

#include "UIPlugins/General/Info/ConsumableColumn.h"
#include "UIPlugins/General/Info/ConsumableRules.h"


#include <utility>

namespace
{

// As in the card above, so that the columns of the two line up.
constexpr int ColorantsShare = 6;
constexpr int OthersShare = 4;

} // namespace

ConsumablesPanel::ConsumablesPanel(wxWindow* parent, const Session& session)
    : ColumnsCard(parent, GetTheme("HeaderView")), m_manager(session.Get<GeneralInfoManager>()),
      m_tonerLevelEnabled(session.GetServerFeatureList() &&
                          session.GetServerFeatureList()->IsTonerLevelEnabled())
{
    const auto isRedCustom = [this] { return IsRedCustom(); };
    m_colorants = new ConsumableColumn(
        this, {GetLabelString(), &stTonerData::attribute, m_tonerLevelEnabled, isRedCustom});
    // Known again by display name, because SplitConsumables leaves the attribute of these records
    // empty.
    m_others =
        new ConsumableColumn(this, {_("Other"), &stTonerData::displayName, m_tonerLevelEnabled, isRedCustom});

    AddColumn(m_colorants, ColorantsShare);
    AddColumn(m_others, OthersShare);
}

wxString ConsumablesPanel::GetLabelString() const
{
    wxString heading = _("Toner Levels");
    if (!m_manager)
        return heading;

    wxString medium;
    m_manager->GetAttributeValue("PrintingMediumDisplayStr", medium);
    // The first match names the heading: the ink key, then the dry ink key, then a medium of "Ink"
    // in any case.
    if (m_manager->IsDCUseInkLevelsKeyEnabled())
        m_manager->GetInkLevelsLable(heading);
    else if (m_manager->IsDryInkLevelsKeyEnabled())
        m_manager->GetDryInkLevelsLable(heading);
    else if (medium.IsSameAs("Ink", false))
        m_manager->GetLocalizedValue("INKLEVELS", heading, {});
    return heading;
}

bool ConsumablesPanel::IsRedCustom()
{
    // A false answer is kept as well, so the manager is asked at most once.
    if (!m_customRed)
        m_customRed = m_manager && m_manager->IsHalvoCustomRedDryInkEnabled();
    return *m_customRed;
}

void ConsumablesPanel::UpdateData(const std::vector<Vyr_CTonerLevel>& levels)
{
    // The count starts at 0, so the first list with records triggers a refresh. Counts of 4, 4, 5
    // refresh at the first and the third. An empty list is counted too, before the return below.
    if (std::exchange(m_lastLevelCount, levels.size()) != levels.size() && m_manager)
        m_manager->RefreshSpecialToners();
    if (levels.empty())
        return;

    ConsumableLists lists = SplitConsumables(levels, m_tonerLevelEnabled);
    // Has to come before the columns are updated, since it works on the list that they are about
    // to show.
    if (m_manager)
        m_manager->FillSpecialTonersInfo(lists.colorants);
    UpdateTonerLevelsPanel(lists.colorants);
    UpdateOtherInfoPanel(lists.others);
}

void ConsumablesPanel::UpdateTonerLevelsPanel(const std::vector<stTonerData>& colorants)
{
    // Without colorants the column keeps what it has, and the flag stops the note from being added
    // again with each report.
    if (!colorants.empty())
        m_colorants->ShowLevels(colorants);
    else if (!std::exchange(m_notAvailableShown, true))
        m_colorants->AddNote(_("Not available"));
}

void ConsumablesPanel::UpdateOtherInfoPanel(const std::vector<stTonerData>& others)
{
    if (!others.empty())
        m_others->ShowLevels(others);
    // Show returns true only when the visibility changes, which spares a layout at every other
    // report.
    if (m_others->Show(!others.empty()))
        Layout();
}
