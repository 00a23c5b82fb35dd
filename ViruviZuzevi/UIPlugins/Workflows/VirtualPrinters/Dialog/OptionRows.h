#pragma once

// The rows of the virtual-printer dialog that attach the server's products to a printer: Prelyn (job
// analysis and its rule), the quick set and the Routa workflow.

#include <wx/string.h>

#include <functional>
#include <vector>

class AUTLCheckBox;
class CustomChoiceBox;
class Session;
class VirtualPrinterManager;
class wxBitmapButton;
class wxButton;
class wxCommandEvent;
class wxDialog;
class wxSizer;
class wxStaticText;

namespace OptionId
{
enum : int
{
    QuickSetCheck = 1012,
    QuickSetChoice = 1013,
    PrelynCheck = 1014,
    PrelynRuleChoice = 1015,
    PrelynHelp = 1016,
    RoutaCheck = 1021,
    RoutaWorkflow = 1022,
    RoutaSelect = 1023,
    RoutaHelp = 1024
};
} // namespace OptionId

class OptionRows
{
public:
    /// `changed` is the dialog's OK test.
    OptionRows(wxDialog& dialog, VirtualPrinterManager* manager, Session* session, bool isIPDS,
               std::function<void()> changed);

    bool PrelynSupported() const { return m_prelynSupported; }
    bool PrelynRuleEnabled() const { return m_prelynRuleEnabled; }
    bool QuickSetSupported() const { return m_quickSetSupported; }
    bool RoutaShown() const { return m_routaCheck != nullptr; }
    static bool QuickSetsOffered(const Session* session, bool isIPDS);
    static bool RoutaOffered(const Session* session, bool isIPDS);

    /// Each adds its row when the server offers it.
    void AddQuickSetRow(wxSizer& sizer, int labelWidth);
    void AddPrelynRow(wxSizer& sizer, int labelWidth);
    void AddRoutaRow(wxSizer& sizer, int labelWidth);
    /// The widest check box that heads a row; 0 without rows.
    int WidestLabel() const;
    /// Gives every row's check box cell this width, so that the rows' controls start where the dialog's do.
    void SetLabelWidth(int width);

    void InitializeQuickSetControl();
    void InitializePrelynRuleControl();

    wxString quickSet;    ///< the chosen quick set; empty for none
    wxString prelynRule;  ///< the key of the chosen rule
    wxString routaWorkflowName;
    wxString routaWorkflowId;

    void SetPrelynStatus(bool on);
    bool GetPrelynStatus() const;
    /// Routa's check box, and the workflow shown beside it as the record names it.
    void ShowRouta(bool on, const wxString& workflowName);
    void GetRoutaInfo(bool& ticked, wxString& workflowId, wxString& workflowName) const;
    /// What OK keeps of the rows.
    void Store();

private:
    void OnPrelynCheckBoxClicked();
    void OnSelectChoicePrelynRule(wxCommandEvent& event);
    static void OnHelpPrelyn(wxCommandEvent& event);
    static void OnHelpRouta(wxCommandEvent& event);
    void OnQuickSetCheckBoxClicked();
    void OnRoutaCheckBoxClicked();
    void OnEditRouta();
    static void OpenHelp(const wxString& address);

    wxDialog& m_dialog;
    VirtualPrinterManager* m_manager;
    Session* m_session;
    const bool m_isIPDS;
    std::function<void()> m_changed;
    bool m_prelynSupported = false;
    bool m_prelynRuleEnabled = false;
    bool m_quickSetSupported = false;
    AUTLCheckBox* m_quickSetCheck = nullptr;
    CustomChoiceBox* m_quickSetChoice = nullptr;
    AUTLCheckBox* m_prelynCheck = nullptr;
    CustomChoiceBox* m_prelynRuleChoice = nullptr;
    AUTLCheckBox* m_routaCheck = nullptr;
    wxStaticText* m_routaWorkflowText = nullptr;
    wxButton* m_routaSelectButton = nullptr;
    std::vector<wxSizer*> m_labelCells; ///< owned by the rows
};

/// "Norvo QuickSet:" and a blank, as the quick-set row and the summary say.
wxString QuickSetLabel();
/// The locale tag of the help addresses: "en_US" gives "en-us".
wxString HelpLocaleTag(const wxString& localeName);
