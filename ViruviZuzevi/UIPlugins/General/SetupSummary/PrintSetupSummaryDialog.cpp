/*
 * Lets the user confirm a print and, before that, define the job's properties. The properties live
 * in members of the dialog, so a second visit to Define starts from what the first one left. Print
 * and Cancel carry the toolkit's standard identifiers, with which wxDialog closes itself and
 * reports the choice, so only the Define button needs a handler here.
 */
#include "UIPlugins/General/SetupSummary/PrintSetupSummaryDialog.h"

#include "controls/DialogLayout.h"
#include "util/JobPropertiesRequest.h"

#include <orvane/appdata/Themer.h>
#include <orvane/framework/Session.h>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int ServerRadioId = 602;
constexpr int DefineButtonId = 605;

using DialogSpacing::Gap;
using DialogSpacing::Margin;
constexpr int PropertiesIndent = 26; ///< under the radio button's text
constexpr int PanelWidth = 300;

} // namespace

PrintSetupSummaryDialog::PrintSetupSummaryDialog(wxWindow* parent, int id, const wxString& title,
                                                 Session* session)
    : wxDialog(parent, id, title), m_pSession(session)
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(CreatePrinterPanel(), wxSizerFlags().Expand());

    auto* print = new wxButton(this, wxID_OK, _("Print"));
    print->SetDefault();
    LayOutDialog(*this, content, nullptr, {print, new wxButton(this, wxID_CANCEL, _("Cancel"))});
    // Centring goes by the dialog's current size, so it has to follow the layout.
    CentreOnParent();
    // The button sits inside the inner panel; its event climbs to the dialog, where this binding
    // catches it.
    Bind(wxEVT_BUTTON, &PrintSetupSummaryDialog::OnButtonDefine, this, DefineButtonId);
}

wxWindow* PrintSetupSummaryDialog::CreatePrinterPanel()
{
    auto* panel = new wxPanel(this);
    panel->SetBackgroundColour(GetTheme().background);
    auto* heading = new wxStaticText(panel, wxID_ANY, _("Select Printer"));
    // wxRB_GROUP starts a new group, of which this button is the only member, and it is selected
    // from the start.
    auto* server =
        new wxRadioButton(panel, ServerRadioId, _("Halvo"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    server->SetValue(true);

    const ServerFeatureList* features = m_pSession->GetServerFeatureList();
    // A missing feature list counts as no support. The label and button are then greyed out rather
    // than hidden, so the dialog keeps its shape.
    const bool hasJobProperties = features && features->IsEnabled("ECS_SUPPORT");
    auto* label = new wxStaticText(panel, wxID_ANY, _("Job properties:"));
    auto* define = new wxButton(panel, DefineButtonId, _("Define..."));
    label->Enable(hasJobProperties);
    define->Enable(hasJobProperties);

    auto* properties = new wxBoxSizer(wxHORIZONTAL);
    properties->Add(label, wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(Gap)));
    properties->Add(define);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading);
    column->Add(server, wxSizerFlags().Border(wxTOP | wxBOTTOM, FromDIP(Gap)));
    column->Add(properties, wxSizerFlags().Border(wxLEFT, FromDIP(PropertiesIndent)));

    auto* padded = new wxBoxSizer(wxVERTICAL);
    // Sets a least width only: a height of 0 leaves the height to the content, and a wider content
    // still widens the panel.
    padded->SetMinSize(FromDIP(PanelWidth), 0);
    padded->Add(column, wxSizerFlags().Border(wxALL, FromDIP(Margin)));
    panel->SetSizer(padded);
    return panel;
}

// Works on a helper filled from the stored keys and values, and copies them back only when the
// editor ends with OK. After a cancel both lists are as they were, and the next visit starts from
// them again.
void PrintSetupSummaryDialog::OnButtonDefine(wxCommandEvent&)
{
    ZAZE_DataSource& source = *m_pSession->GetApfDataSource();
    JPXmlHelper helper;
    helper.SetKeyAndValues(m_jobKeys, m_jobValues, {}, PrintJobConfiguration(source));

    // The dialog is both the parent of the editor and the running dialog named in the request.
    const JobPropertiesRequest request{.parent = this,
                                       .title = _("Job Properties"),
                                       .uiType = JobPropertiesUI::PrintJob,
                                       .runningDialog = this};
    if (EditJobProperties(source, request, helper, m_xmlStream) == wxID_OK)
        helper.UpdateKeyAndValues(m_jobKeys, m_jobValues);
}
