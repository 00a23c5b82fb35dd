/*
 * Builds a message box out of ordinary controls, so that its modal loop is one that EndModal() can
 * leave. The controls are made at the first ShowModal(), from the text, icon, labels and style
 * that the base class holds by then. The style also decides which buttons appear, which one has
 * the focus and what Escape answers.
 */
#include "util/MessageDialog.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{

constexpr int Margin = 16;
constexpr int Gap = 8;
constexpr int LeastTextWidth = 260;
constexpr int GreatestTextWidth = 460;

/// The text with each word that is wider than `width` broken between its letters, so that wrapping it at
/// its spaces keeps every line within `width`: a file's path has no space to break at.
wxString BreakLongWords(const wxString& text, const wxWindow& window, int width)
{
    // Collects letters into a word and measures it at each space or line break. The separators are
    // copied unchanged, so the text's own line breaks survive.
    wxString broken;
    wxString word;
    const auto endWord = [&] {
        broken += window.GetTextExtent(word).x > width ? VyrHelper::WrapLongName(word, &window, width) : word;
        word.clear();
    };
    for (const wxUniChar character : text)
    {
        if (character == ' ' || character == '\n')
        {
            endWord();
            broken += character;
        }
        else
            word += character;
    }
    // The last word has no separator after it to trigger this.
    endWord();
    return broken;
}

} // namespace

wxBitmapBundle MessagePicture(long icon)
{
    // The styles are bits, so the order ranks them: error before warning, warning before question,
    // and information for everything else.
    if (icon & wxICON_ERROR)
        return GetBundleResource("message_error_32.png");
    if (icon & wxICON_WARNING)
        return GetBundleResource("message_warning_32.png");
    return GetBundleResource(icon & wxICON_QUESTION ? "message_question_32.png" : "message_info_32.png");
}

MessageDialog::MessageDialog(wxWindow* parent, const wxString& text, const wxString& caption, long style)
    : wxMessageDialogBase(parent, text, caption, style)
{
    Create(GetParentForModalDialog(parent, 0), wxID_ANY, caption);
    SetBackgroundColour(GetTheme("Dialog").background);
}

int MessageDialog::ShowModal()
{
    // Labels and the extended message may be set at any time before this.
    if (!GetSizer())
        CreateControls();
    return wxMessageDialogBase::ShowModal();
}

void MessageDialog::CreateControls()
{
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    if (const long icon = GetEffectiveIcon(); icon != wxICON_NONE)
    {
        content->Add(new wxStaticBitmap(this, wxID_ANY, MessagePicture(icon)),
                     wxSizerFlags().Border(wxRIGHT, FromDIP(Margin)));
    }
    // Made empty first, because the words are measured in this control's own font.
    auto* text = new wxStaticText(this, wxID_ANY, {});
    // Escaped after the breaking, so that the doubled ampersands, which are shown as one, do not
    // count in a word's width.
    text->SetLabel(wxControl::EscapeMnemonics(BreakLongWords(GetFullMessage(), *text, FromDIP(GreatestTextWidth))));
    text->Wrap(FromDIP(GreatestTextWidth));
    // Measured after wrapping: a short text still gets 260 units of width, while a long one keeps
    // what its wrapped lines need.
    text->SetMinSize({std::max(text->GetBestSize().x, FromDIP(LeastTextWidth)), wxDefaultCoord});
    content->Add(text, wxSizerFlags(1).CenterVertical());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(Margin)));
    sizer->Add(CreateButtons(), wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
    SetSizerAndFit(sizer);
    CentreOnParent();

    const long style = GetMessageDialogStyle();
    // Escape gives the mildest answer on offer: Cancel if there is one, else No, else OK.
    SetEscapeId(style & wxCANCEL ? wxID_CANCEL : style & wxYES_NO ? wxID_NO : wxID_OK);
    // Each button ends the dialog with its own id, Yes and No included, so the ids given in
    // CreateButtons() are the results that callers compare.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); });
}

wxSizer* MessageDialog::CreateButtons()
{
    const long style = GetMessageDialogStyle();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Needs no flag for the default button: the id that equals DefaultAnswer() gets both the Enter
    // key and the focus.
    const auto add = [&](int id, const wxString& label) {
        auto* button = new wxButton(this, id, label);
        row->Add(button, wxSizerFlags().Border(wxLEFT, FromDIP(Gap)));
        if (id != DefaultAnswer())
            return;
        button->SetDefault();
        button->SetFocus();
    };

    if (style & wxYES_NO)
    {
        add(wxID_YES, GetYesLabel());
        add(wxID_NO, GetNoLabel());
    }
    else
        add(wxID_OK, GetOKLabel());
    if (style & wxCANCEL)
        add(wxID_CANCEL, GetCancelLabel());
    return row;
}

int MessageDialog::DefaultAnswer() const
{
    const long style = GetMessageDialogStyle();
    // Cancel as default outranks the rest. With wxYES_NO alone the default is Yes, although Escape
    // answers No.
    if (style & wxCANCEL_DEFAULT)
        return wxID_CANCEL;
    if (style & wxYES_NO)
        return style & wxNO_DEFAULT ? wxID_NO : wxID_YES;
    return wxID_OK;
}
