#pragma once

#include <wx/panel.h>

class wxButton;
class wxStaticText;

/// The tool bar's strip for pages whose output profile and paper come from job properties: the Properties
/// button, the paper line and the output profile's name, and a hint to set them first.
class JobPropertiesBar : public wxPanel
{
public:
    static constexpr int PropertiesId = 290;

    explicit JobPropertiesBar(wxWindow* parent);

    void SetOutputProfile(const wxString& name);
    wxString GetOutputProfile() const { return m_outputProfile; }

    /// Shows the description as far as it fits; the whole of it is then in the tool tip.
    void SetPaperLine(const wxString& text);
    wxString GetPaperLine() const { return m_paperLine; }
    /// What the line shows now: the description, or its shortened form.
    wxString GetShownPaperLine() const;
    /// Servers that print through a press queue choose the paper there.
    void ShowPaperSource(bool show);

private:
    void FitPaperLine();
    void OnSize(wxSizeEvent& event);

    wxButton* m_properties = nullptr;
    wxStaticText* m_paperCaption = nullptr;
    wxStaticText* m_paperText = nullptr;
    wxStaticText* m_outputText = nullptr;
    wxString m_paperLine;
    wxString m_outputProfile;
};
