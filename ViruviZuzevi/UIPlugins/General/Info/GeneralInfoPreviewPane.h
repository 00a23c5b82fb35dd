#pragma once

#include "UIPlugins/General/InfoCard.h"
#include "controls/LinkTexts.h"

#include <orvane/managers/GeneralInfoManager.h>

class wxStaticBitmap;

/// The card at the right of General Info: the printer's picture and options, and how to get support.
class GeneralInfoPreviewPane : public InfoCard
{
public:
    GeneralInfoPreviewPane(wxWindow* parent, const wxString& title);

    /// With `listOnly`, pictures and support lines stay as they are. A line that was once empty stays hidden.
    void UpdatePanel(const PreviewData& data, bool listOnly);
    /// Below the cards, the pane is as tall as its whole list of options; beside them, as tall as they are,
    /// and the list scrolls.
    void ShowWholeList(bool whole);

private:
    wxSizer* CreateOnlineSupportRow();
    wxBitmapBundle LoadPicture(const wxString& path, const wxString& defaultName, const wxSize& box) const;
    void ShowSupportText(const wxString& contact);
    void ShowSupportEmail(const wxString& address);
    void ShowOptions(const wxArrayString& options);

    wxStaticBitmap* m_pPicture = nullptr;
    ScrolledArea* m_pOptionsPanel = nullptr;
    bool m_wholeList = false;
    wxStaticBitmap* m_pLogo = nullptr;
    wxStaticText* m_pOnlineSupportText = nullptr;
    CustomLinkText* m_pSupportLink = nullptr;
    CustomStaticToolTipText* m_pSupportText = nullptr;
};
