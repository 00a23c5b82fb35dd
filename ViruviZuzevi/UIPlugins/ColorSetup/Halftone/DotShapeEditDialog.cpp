/*
 * Lets the operator pick or type a PostScript dot shape function and see it at different area
 * coverages. Text from a template or from the box passes through ValidateDotFunc, which fills
 * m_thresholds; InitialisePreviewPanel then makes a picture for every coverage level, and the
 * slider merely chooses among them. Initialize has to run before the dialog is shown, as it
 * creates the controls and the threshold buffer. The manager's function is replaced only on OK.
 */
#include "UIPlugins/ColorSetup/Halftone/DotShapeEditDialog.h"

#include "UIPlugins/ColorSetup/Halftone/DotShapePreviewPanel.h"
#include "UIPlugins/ColorSetup/Halftone/HalftoneRules.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>
#include <orvane/managers/HalfToneManager.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

using namespace Halftone;

enum Id : int
{
    // Shared by all the static texts, which no handler needs to tell apart.
    TextId = 8063,
    ShapeChoice = 8064,
    PreviewButton = 8065,
    FunctionBox = 8066,
    CoverageSlider = 8067
};

constexpr int InitialCoverage = 50;
const wxSize PreviewSize(102, 102);
const wxSize FunctionSize(300, 100);

// The index must lie between 0 and 4, as it is not checked. The order has to follow the shape ids,
// because the position in the choice is used as the id.
wxString TemplateLabel(int index)
{
    const wxString labels[] = {_("Line"), _("Ellipse"), _("Round"), _("Square"), _("Custom")};
    return labels[index];
}

} // namespace

DotShapeEditDialog::DotShapeEditDialog(wxWindow* parent, wxWindowID id, const wxString& title)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetBackgroundColour(GetTheme("Dialog").background);
}

void DotShapeEditDialog::Initialize(HalfToneManager* manager, int screen)
{
    // Without a manager no controls are made, and the handlers use m_manager unchecked, so the
    // dialog must not be shown then.
    if (!manager)
        return;
    m_manager = manager;
    m_screen = screen;
    Build();
    // Sized before the first validation, which writes through a raw pointer and cannot enlarge the
    // buffer.
    m_thresholds.assign(static_cast<size_t>(TileSide * TileSide), 0);

    wxString function;
    m_manager->GetPSFunctionForDotShape(m_screen, DotShapeKey(GetSelectedShapeId()), function);
    InitialisePreviewPanel(function);
    CentreOnParent(wxBOTH);
}

void DotShapeEditDialog::Build()
{
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->AddSpacer(FromDIP(15));
    page->Add(new wxStaticText(this, TextId, _("Enter a postscript function for dot shape.")), 0,
              wxEXPAND | wxLEFT | wxRIGHT, FromDIP(20));
    page->AddSpacer(FromDIP(5));

    auto* grid = new wxFlexGridSizer(2, 2, FromDIP(5), FromDIP(15));
    grid->AddGrowableCol(0, 1);
    grid->AddGrowableRow(1, 1);

    auto* shapeRow = new wxBoxSizer(wxHORIZONTAL);
    shapeRow->Add(new wxStaticText(this, TextId, _("Template:")), 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString labels;
    // CustomShape is the last id and is included, so the positions run from 0 to CustomShape.
    for (int index = 0; index <= CustomShape; ++index)
        labels.push_back(TemplateLabel(index));
    m_shape = new wxChoice(this, ShapeChoice, wxDefaultPosition, wxDefaultSize, labels);
    m_shape->SetMinSize(wxSize(FromDIP(110), -1));
    m_shape->SetSelection(CustomShape);
    shapeRow->Add(m_shape, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(5));
    grid->Add(shapeRow, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxButton(this, PreviewButton, _("Preview")), 0, wxALIGN_CENTER);

    m_function = new wxTextCtrl(this, FunctionBox, {}, wxDefaultPosition, FromDIP(FunctionSize), wxTE_MULTILINE);
    m_function->SetName("Dot Shape Function");
    grid->Add(m_function, 1, wxEXPAND);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    m_preview = new DotShapePreviewPanel(this, wxID_ANY, wxDefaultPosition, PreviewSize);
    m_preview->SetMinSize(PreviewSize);
    previewColumn->Add(m_preview, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, FromDIP(10));
    previewColumn->Add(new wxStaticText(this, TextId, _("Area coverage:")), 0, wxBOTTOM, FromDIP(5));
    m_slider = new wxSlider(this, CoverageSlider, InitialCoverage, 0, 100, wxDefaultPosition,
                            wxSize(FromDIP(100), -1), wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_slider->SetTickFreq(10);
    m_slider->SetName("Area coverage");
    previewColumn->Add(m_slider, 0, wxEXPAND);
    auto* ends = new wxBoxSizer(wxHORIZONTAL);
    ends->Add(new wxStaticText(this, TextId, "0%"));
    ends->AddStretchSpacer();
    ends->Add(new wxStaticText(this, TextId, "100%"));
    previewColumn->Add(ends, 0, wxEXPAND);
    grid->Add(previewColumn, 0, wxALIGN_CENTER_HORIZONTAL);
    page->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(20));
    page->AddSpacer(FromDIP(20));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALL, FromDIP(5));
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALL, FromDIP(5));
    page->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(15));
    SetSizerAndFit(page);

    Bind(wxEVT_CHOICE, &DotShapeEditDialog::OnShape, this, ShapeChoice);
    Bind(wxEVT_BUTTON, &DotShapeEditDialog::OnPreview, this, PreviewButton);
    Bind(wxEVT_SLIDER, &DotShapeEditDialog::OnSliderMoved, this, CoverageSlider);
    Bind(wxEVT_BUTTON, &DotShapeEditDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &DotShapeEditDialog::OnCancel, this, wxID_CANCEL);
}

// The manager reports success with 0 and writes the thresholds as it checks. An empty function is
// refused without asking it. The warning is shown here, so callers just stop on false.
bool DotShapeEditDialog::ValidateDotFunc(const wxString& function)
{
    // Cleared so that nothing of the previous function stays in the buffer.
    std::fill(m_thresholds.begin(), m_thresholds.end(), 0);
    if (!function.empty() && m_manager->ValidateHalftoneSpotFunction(function, m_thresholds.data()) == 0)
        return true;
    ShowWarning(this, _("PostScript error in this dot shape function."), _("Halftone Simulation"));
    return false;
}

bool DotShapeEditDialog::InitialisePreviewPanel(const wxString& function)
{
    // Checked before anything is touched: a faulty function leaves the text box, the pictures and
    // the slider as they were.
    if (!ValidateDotFunc(function))
        return false;
    // ChangeValue sets the text without sending a text event.
    m_function->ChangeValue(function);

    std::vector<std::vector<uint8_t>> previews = MakePreviews(m_thresholds.data());
    // The panel was handed the address of a picture in m_previews, which ends here.
    // PaintPreviewPanel below must follow to hand it a new one.
    m_previews.clear();
    for (int coverage = 0; coverage < PreviewLevels; ++coverage)
        m_previews.emplace(ThresholdOfCoverage(coverage), std::move(previews[static_cast<size_t>(coverage)]));
    m_slider->SetValue(InitialCoverage);
    PaintPreviewPanel();
    return true;
}

void DotShapeEditDialog::PaintPreviewPanel()
{
    // The lookup uses the same conversion as the filling, so a slider value finds the picture
    // stored for it. If there is none, the former picture is repainted.
    const auto level = m_previews.find(ThresholdOfCoverage(m_slider->GetValue()));
    if (level != m_previews.end())
        m_preview->Initialize(&level->second);
    m_preview->Refresh();
}

void DotShapeEditDialog::ShowCoverage(int coverage)
{
    m_slider->SetValue(coverage);
    PaintPreviewPanel();
}

void DotShapeEditDialog::OnShape(wxCommandEvent& event)
{
    wxString function;
    // The template's function replaces whatever was typed in the box, provided that it validates.
    // The manager keeps its own until OK.
    m_manager->GetPSFunctionForDotShape(m_screen, DotShapeKey(event.GetSelection()), function);
    InitialisePreviewPanel(function);
}

void DotShapeEditDialog::OnPreview(wxCommandEvent&)
{
    // A successful preview also puts the slider back to 50.
    InitialisePreviewPanel(m_function->GetValue());
}

void DotShapeEditDialog::OnSliderMoved(wxCommandEvent&)
{
    PaintPreviewPanel();
}

void DotShapeEditDialog::OnOK(wxCommandEvent&)
{
    const wxString function = m_function->GetValue();
    // Validated again, since the text may have changed after the last preview. On an error the
    // dialog stays open.
    if (!ValidateDotFunc(function))
        return;
    m_acceptedFunction = function;
    m_manager->SetPSFunctionForDotShape(m_screen, function);
    // The result is the shape id, not wxID_OK. The caller tells a cancel by wxID_CANCEL, which
    // lies far outside the ids 0 to 4.
    EndModal(GetSelectedShapeId());
}

void DotShapeEditDialog::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}
