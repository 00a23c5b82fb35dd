/*
 * Shows one line of text over a gauge, with Cancel beside them, and lets the text be changed while
 * the dialog is up. No handler for Cancel is bound here: wxDialog itself ends a modal run with
 * wxID_CANCEL for a button of that id. Texts go into the label escaped and come back through
 * GetMessage() unescaped, so callers deal in plain text only.
 */
#include "UIPlugins/Resources/SpotColors/Print/MeasPrintProgressDlg.h"

#include "UIPlugins/Resources/SpotColors/Print/IndefiniteGauge.h"
#include "UIPlugins/Resources/SpotColors/Print/MeasPrintDialogSize.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int GaugeRange = 100;
constexpr int GaugeHeight = 20;
const wxSize MessageSize(370, 25);
constexpr int Gap = 10;

} // namespace

MeasPrintProgressDlg::MeasPrintProgressDlg(wxWindow* parent, int id, const wxString& message)
    : wxDialog(parent, id, _("Spot Colors"))
{
    SetBackgroundColour(GetTheme().background);
    // The label keeps its size whatever its text, so a new message needs no new layout; what does
    // not fit ends in an ellipsis.
    m_message = new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(message), wxDefaultPosition,
                                 FromDIP(MessageSize), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    m_gauge = new IndefiniteGauge(this, wxID_ANY, GaugeRange, wxDefaultPosition, wxSize(-1, FromDIP(GaugeHeight)),
                                  wxGA_HORIZONTAL, wxDefaultValidator, "IndefiniteGauge");
    m_message->SetToolTip(message);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddStretchSpacer();
    column->Add(m_message, wxSizerFlags().Expand().Border(wxALL, FromDIP(Gap)));
    column->Add(m_gauge, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Gap)));
    column->AddStretchSpacer();

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->SetMinSize(FromDIP(sizeMeasPrintDlg));
    sizer->Add(column, wxSizerFlags(1).Expand());
    sizer->Add(cancel, wxSizerFlags().CenterVertical().Border(wxALL, FromDIP(Gap)));
    sizer->AddSpacer(FromDIP(Gap));
    SetSizerAndFit(sizer);
    CentreOnParent(wxBOTH);
}

void MeasPrintProgressDlg::SetMessage(const wxString& message)
{
    // A label takes "&" as a mnemonic mark, so "R&D" is stored as "R&&D"; the tooltip takes the
    // text as it is.
    m_message->SetLabel(wxControl::EscapeMnemonics(message));
    // The title of a print can be longer than the line.
    m_message->SetToolTip(message);
}

wxString MeasPrintProgressDlg::GetMessage() const
{
    return wxControl::RemoveMnemonics(m_message->GetLabel());
}
