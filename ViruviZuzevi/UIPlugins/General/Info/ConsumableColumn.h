#pragma once

#include "UIPlugins/General/InfoCard.h"

#include <orvane/managers/GeneralInfoManager.h>

#include <functional>

class CNProgressBar;

/// A heading over a bar for each consumable of a list.
class ConsumableColumn : public wxPanel
{
public:
    struct Options
    {
        wxString heading;
        /// The field by which a bar is known again in the next list.
        wxString stTonerData::*identity;
        bool showsPercentages;
        std::function<bool()> isRedCustom;
    };

    ConsumableColumn(wxWindow* parent, Options options);

    /// Keeps the windows while the list names the same consumables in the same order.
    void ShowLevels(const std::vector<stTonerData>& toners);
    /// Adds a line of text below the bars. It goes when they are next rebuilt.
    void AddNote(const wxString& text);

private:
    struct TonerProgressInfo
    {
        wxString identity;
        CNProgressBar* pBar;
        wxStaticText* pText;
    };

    bool HasBarsFor(const std::vector<stTonerData>& toners) const;
    void Rebuild(const std::vector<stTonerData>& toners);
    TonerProgressInfo AddProgressItem(const stTonerData& toner);
    /// Says whether that has changed anything.
    static bool UpdateProgressBar(const TonerProgressInfo& bar, const stTonerData& toner);

    const Options m_options;
    ContentPanel* m_area;
    std::vector<TonerProgressInfo> m_bars;
};
