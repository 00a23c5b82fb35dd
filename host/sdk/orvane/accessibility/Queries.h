#pragma once

#include <orvane/accessibility/Events.h>

// The asking side of the accessibility events.

/// The attributes that a window or an element lists beyond the toolkit's own.
std::vector<wxString> AskAttributeNames(const AccessibleId& subject);
std::vector<wxString> AskActionNames(const AccessibleId& subject);
/// Nothing when the subject leaves the answer to the toolkit.
std::optional<wxMacAccNamedAttrEvent> AskAttribute(const AccessibleId& subject, const wxString& name);
/// Whether the subject took the action.
bool PerformAction(const AccessibleId& subject, const wxString& name);

/// An attribute, if it is answered with that type.
template <class Type>
std::optional<Type> Ask(const AccessibleId& subject, const wxString& name)
{
    auto answer = AskAttribute(subject, name);
    Type* value = answer ? std::get_if<Type>(&answer->GetOutput()) : nullptr;
    return value ? std::optional(std::move(*value)) : std::nullopt;
}

/// Position and size together, in screen coordinates.
std::optional<wxRect> AskFrame(const AccessibleId& subject);
