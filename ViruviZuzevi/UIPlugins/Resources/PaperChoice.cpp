/*
 * Shows texts in a choice box and answers a selection with the key at the same index, and puts
 * each paper tray on one line of text. The keys live beside the box in a parallel array, so both
 * have to be replaced together.
 */
#include "UIPlugins/Resources/PaperChoice.h"

#include "util/VyrHelper.h"

namespace
{
constexpr int LeastWidth = 250;
}

PaperChoice::PaperChoice(wxWindow* parent) : CustomChoiceBox(parent) {}

void PaperChoice::SetEntries(const wxArrayString& texts, const wxArrayString& keys)
{
    m_keys = keys;
    Set(texts);
    if (!IsEmpty())
        SetSelection(0);
    // Taken after Set(), because the best size depends on the entries.
    SetMinSize({std::max(FromDIP(LeastWidth), GetBestSize().x), wxDefaultCoord});
}

wxString PaperChoice::GetSelectedKey() const
{
    const int selection = GetSelection();
    // With three texts and two keys, selecting the third gives an empty string instead of a read
    // past the end.
    return selection != wxNOT_FOUND && size_t(selection) < m_keys.size() ? m_keys[selection] : wxString();
}

wxArrayString TrayTexts(const std::vector<PaperSourceInfo>& trays)
{
    wxArrayString texts;
    for (const PaperSourceInfo& tray : trays)
    {
        texts.push_back(VyrHelper::FormatPaperSourceInfo(tray.sizeText, tray.sizeName, tray.unitName,
                                                         tray.customSize, tray.mediaText1, tray.mediaText2,
                                                         tray.mediaText3, tray.trayName, tray.trayDetail));
    }
    return texts;
}
