#pragma once

#include "UIPlugins/General/InfoCard.h"
#include "main/ServerInfoRecords.h"

#include <orvane/framework/Session.h>
#include <orvane/managers/GeneralInfoManager.h>

#include <optional>

class ConsumableColumn;

/// The lower card of General Info: the levels of the colorants beside those of the other consumables.
class ConsumablesPanel : public ColumnsCard
{
public:
    ConsumablesPanel(wxWindow* parent, const Session& session);

    /// Shows the levels of one device. An empty list changes nothing.
    void UpdateData(const std::vector<Vyr_CTonerLevel>& levels);

private:
    /// The heading of the colorants: toner, ink or dry ink.
    wxString GetLabelString() const;
    bool IsRedCustom();
    void UpdateTonerLevelsPanel(const std::vector<stTonerData>& colorants);
    void UpdateOtherInfoPanel(const std::vector<stTonerData>& others);

    GeneralInfoManager* const m_manager;
    const bool m_tonerLevelEnabled;
    ConsumableColumn* m_colorants;
    ConsumableColumn* m_others;
    size_t m_lastLevelCount = 0;
    bool m_notAvailableShown = false;
    std::optional<bool> m_customRed; ///< asked for at the first red bar
};
