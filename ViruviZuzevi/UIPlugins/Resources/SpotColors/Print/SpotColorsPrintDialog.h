#pragma once

#include <orvane/managers/SpotColorsManager.h>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>

class HelpButton;

/// Asks how spot colours are to be printed: the page layout and, unless the job properties decide it, the
/// paper size and tray. In swatch mode it prints swatch pages; otherwise a pattern around one colour.
class SpotColorsPrintDialog : public wxDialog
{
public:
    SpotColorsPrintDialog(wxWindow* parent, int id, const wxString& title, SpotColorsManager& manager,
                          bool swatchMode);

    void SetGroupName(const wxString& name);
    void SetOutputprofile(const wxString& name);
    /// For the job-properties layout: the paper line.
    void SetPaperSource(const wxString& text);
    void ShowHelp(bool show);

    /// The page key of the chosen layout, such as "PATCH8X8_PAGE".
    wxString GetSwatchType() const;
    /// Keys; empty in the job-properties layout or without a selection.
    wxString GetPaperSize() const;
    wxString GetPaperSource() const;

    // For the tests
    wxChoice* GetLayoutChoice() const { return m_layout; }
    wxString GetGroupName() const;
    wxString GetPaperSourceText() const;

private:
    /// The layout where the operator also picks the paper.
    void CreateDefaultView();
    wxSizer* CreateChoicePanel();
    /// The layout where the job properties give the paper and the output profile.
    void CreateDefaultViewEx();
    wxSizer* CreateChoicePanelEx();
    wxSizer* CreateButtonRow(const wxString& accept);
    wxChoice* AddPaperChoice(wxSizer& column, const wxString& label, const wxArrayString& keys);
    /// The entries of the layout choice, where it offers any.
    void SetSwatchType();
    bool HasLayoutChoice() const { return !(m_newerServer && m_swatchMode); }

    SpotColorsManager& m_manager;
    const bool m_swatchMode;
    const bool m_newerServer;
    const bool m_jobProperties;
    wxStaticText* m_name = nullptr;
    wxStaticText* m_outputProfile = nullptr;
    wxStaticText* m_paperSource = nullptr;
    HelpButton* m_help = nullptr;
    wxChoice* m_layout = nullptr;
    wxChoice* m_sizes = nullptr;
    wxChoice* m_trays = nullptr;
    wxArrayString m_sizeKeys;
    wxArrayString m_trayKeys;
};
