#pragma once

#include <wx/panel.h>

class wxStaticText;

wxDECLARE_EVENT(cnEVENT_VPDETAILSCLICK, wxCommandEvent);

/// One line, "Job action:" and a printer's action. A click anywhere posts cnEVENT_VPDETAILSCLICK to the
/// parent with the panel's index as its text.
class VirtualPrinterDetailPanel : public wxPanel
{
public:
    VirtualPrinterDetailPanel(wxWindow* parent, int id);

    void CreateControls();
    void SetVPName(const wxString& name) { m_name = name; }
    wxString GetVPName() const { return m_name; }
    void SetActionType(const wxString& action);
    wxString GetActionType() const;
    void SetIndexID(unsigned long index) { m_index = index; }
    /// The edit and delete buttons, when a caller has put them in the panel.
    void EnableButtons(bool enable);

    static constexpr int EditButtonId = 2003;
    static constexpr int DeleteButtonId = 2004;

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent&);

    wxStaticText* m_action = nullptr;
    wxString m_name;
    unsigned long m_index = 0;
};
