#pragma once

#include <orvane/accessibility/Events.h>

#include <wx/window.h>

// A custom control derives from the template of its kind, given its own class and its toolkit base:
//
//     class Switch : public AUTLCheckBoxT<Switch, wxPanel>
//
// The templates inherit the base's constructors. What they call on the control must be public.

enum class ControlKind
{
    Panel,
    Button,
    CheckBox,
    RadioButton,
    ExpandButton,
    Slider
};

/// Answers the accessibility queries about a control that is a single element.
struct ControlAnswers
{
    wxWindow& window;
    ControlKind kind;
    int value = 0;
    int min = 0;
    int max = 0;
    std::function<void()> press = {}; ///< In place of the kind's command event.

    static bool IsQuery(const wxEvent& event);
    AccessibilityResult Process(wxEvent& event) const;

    void OnGetAllAttributeNames(wxMacAccGetNamesEvent& event) const;
    void OnGetNamedAttribute(wxMacAccNamedAttrEvent& event) const;
    void OnGetAllActionNames(wxMacAccGetNamesEvent& event) const;
    void OnPerformNamedAction(wxMacAccNamedAttrEvent& event) const;
};

/// What the templates below share. A press sends the kind's command event to the parent, unless the control
/// has an `OnAccessiblePress()`; a disabled control does neither.
template <class Control, class Base, ControlKind Kind>
class AUTLControlT : public Base
{
public:
    using Base::Base;

    bool ProcessEvent(wxEvent& event) override
    {
        const auto result = ControlAnswers::IsQuery(event) ? Describe().Process(event) : std::nullopt;
        return result ? *result : Base::ProcessEvent(event);
    }

private:
    ControlAnswers Describe()
    {
        auto& control = static_cast<Control&>(*this);
        ControlAnswers answers{control, Kind};
        if constexpr (Kind != ControlKind::Panel && Kind != ControlKind::Button)
            answers.value = control.GetValue();
        if constexpr (Kind == ControlKind::Slider)
        {
            answers.min = control.GetMin();
            answers.max = control.GetMax();
        }
        if constexpr (requires { control.OnAccessiblePress(); })
            answers.press = [&control] { control.OnAccessiblePress(); };
        return answers;
    }
};

/// A group, titled with the window's label.
template <class Control, class Base>
class AUTLPanelT : public AUTLControlT<Control, Base, ControlKind::Panel>
{
public:
    using AUTLControlT<Control, Base, ControlKind::Panel>::AUTLControlT;
};

/// A button. A press sends wxEVT_BUTTON.
template <class Control, class Base>
class AUTLButtonT : public AUTLControlT<Control, Base, ControlKind::Button>
{
public:
    using AUTLControlT<Control, Base, ControlKind::Button>::AUTLControlT;
};

/// A check box with a `GetValue()`. A press sends wxEVT_CHECKBOX and leaves the value alone.
template <class Control, class Base>
class AUTLCheckBoxT : public AUTLControlT<Control, Base, ControlKind::CheckBox>
{
public:
    using AUTLControlT<Control, Base, ControlKind::CheckBox>::AUTLControlT;
};

/// A radio button with a `GetValue()`. A press sends wxEVT_BUTTON and leaves the value alone.
template <class Control, class Base>
class AUTLRadioButtonT : public AUTLControlT<Control, Base, ControlKind::RadioButton>
{
public:
    using AUTLControlT<Control, Base, ControlKind::RadioButton>::AUTLControlT;
};

/// A disclosure triangle whose `GetValue()` says whether it is open. A press sends wxEVT_BUTTON.
template <class Control, class Base>
class AUTLExpandButtonT : public AUTLControlT<Control, Base, ControlKind::ExpandButton>
{
public:
    using AUTLControlT<Control, Base, ControlKind::ExpandButton>::AUTLControlT;
};

/// A slider with `GetValue()`, `GetMin()` and `GetMax()`.
template <class Control, class Base>
class AUTLSlideCtrlT : public AUTLControlT<Control, Base, ControlKind::Slider>
{
public:
    using AUTLControlT<Control, Base, ControlKind::Slider>::AUTLControlT;
};

// For these three kinds the toolkit's own answers are enough.

template <class Control, class Base>
class AUTLCheckListBoxT : public Base
{
public:
    using Base::Base;
};

template <class Control, class Base>
class AUTLComboBoxT : public Base
{
public:
    using Base::Base;
};

template <class Control, class Base>
class AUTLHeaderCtrlT : public Base
{
public:
    using Base::Base;
};
