#pragma once

#include "controls/CustomChoiceBox.h"

#include <orvane/managers/PaperSourceInfo.h>

#include <vector>

/// A choice of paper sizes or of trays: it shows texts, and answers with the server's keys.
class PaperChoice : public CustomChoiceBox
{
public:
    explicit PaperChoice(wxWindow* parent);

    /// Text i stands for key i. The first is selected.
    void SetEntries(const wxArrayString& texts, const wxArrayString& keys);
    /// Empty when nothing is selected, or the entry has no key.
    wxString GetSelectedKey() const;

private:
    wxArrayString m_keys;
};

/// What a manager's GetString() gives for each key, or else the key itself.
template <class Manager>
wxArrayString DisplayTexts(const Manager& manager, const wxArrayString& keys)
{
    wxArrayString texts;
    for (const wxString& key : keys)
    {
        wxString text;
        texts.push_back(manager.GetString(key, text) == 0 ? text : key);
    }
    return texts;
}

/// Each tray and its paper on one line.
wxArrayString TrayTexts(const std::vector<PaperSourceInfo>& trays);
