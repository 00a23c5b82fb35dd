/*
 * Decides which commands a selection of sizes allows and words the messages for what the catalogue
 * answers. Both decisions rest on one pass over the rows, which gathers facts about the selected
 * rows and notes whether a published row lies outside them. The message functions turn result
 * codes into text and fall back to a general sentence for codes they do not list.
 */
#include "UIPlugins/Resources/SizeCatalog/SizeActionRules.h"

#include <wx/intl.h>

namespace
{

// The "all" facts start as true and are only ever cleared, so they also hold for an empty
// selection. Callers must therefore look at count before they trust them.
struct SelectionFacts
{
    size_t count = 0;
    bool allCustom = true;
    bool allPublished = true;
    bool anyPublished = false;
    bool coversPublished = true; ///< no published row lies outside the selection
};

SelectionFacts FactsOf(const std::vector<SubstrateSizeData>& rows, const std::vector<bool>& selected)
{
    SelectionFacts facts;
    for (size_t row = 0; row < rows.size(); ++row)
    {
        // The flags may be fewer than the rows, so the index is checked before the flag is read.
        const bool chosen = row < selected.size() && selected[row];
        if (!chosen)
        {
            // An unselected row counts for this fact alone: one published row here is enough to
            // keep the catalogue from losing its last published size.
            if (rows[row].published)
                facts.coversPublished = false;
            continue;
        }
        ++facts.count;
        facts.allCustom = facts.allCustom && rows[row].custom;
        facts.allPublished = facts.allPublished && rows[row].published;
        facts.anyPublished = facts.anyPublished || rows[row].published;
    }
    return facts;
}

} // namespace

// Take a published factory size A, a published custom size B and an unpublished custom size C. B
// alone can be edited, deleted and unpublished, since A stays published. A and B together allow
// none of the four: A is not custom, nothing is left to publish, and no published size would
// remain. B and C together can be deleted or published.
SizeActions ActionsFor(const std::vector<SubstrateSizeData>& rows, const std::vector<bool>& selected)
{
    const SelectionFacts facts = FactsOf(rows, selected);
    if (facts.count == 0)
        return {};
    return {.edit = facts.count == 1 && facts.allCustom,
            .remove = facts.allCustom && !facts.coversPublished,
            .publish = !facts.allPublished,
            .unpublish = facts.allPublished && !facts.coversPublished};
}

// The order of the tests matters: once the empty, the wholly unpublished and the mixed selections
// are gone, every selected row is published. What is left to ask is whether another published row
// remains.
PublishEntry PublishEntryFor(const std::vector<SubstrateSizeData>& rows, const std::vector<bool>& selected)
{
    const SelectionFacts facts = FactsOf(rows, selected);
    if (facts.count == 0)
        return PublishEntry::None;
    if (!facts.anyPublished)
        return PublishEntry::Publish;
    if (!facts.allPublished)
        return PublishEntry::PublishUnpublish;
    return facts.coversPublished ? PublishEntry::None : PublishEntry::Unpublish;
}

wxString SizeChangeError(long result, const wxString& name)
{
    namespace R = SizeCatalogResult;
    // The last two cases are not from the catalogue's own result codes; they tell of a conflict
    // with another operator's change. Only some of the texts use the name.
    switch (result)
    {
    case R::NameTaken:
        return wxString::Format(_("The size catalog name \"%s\" already exists or it is a reserved name. Please "
                                  "enter a different name."),
                                name);
    case R::LastPublished:
        return _("At least one size must stay published.");
    case R::Full:
        return _("The size catalog holds as many sizes as it may. Delete a size before you add another.");
    case R::ReadOnly:
        return _("The size catalog of this server cannot be changed.");
    case R::NotFound:
        return wxString::Format(_("The size \"%s\" is no longer in the size catalog."), name);
    case R::Invalid:
        return wxString::Format(_("The server did not accept the name or the dimensions of \"%s\"."), name);
    case DeletedByAnotherOperator:
        return wxString::Format(_("The size \"%s\" was deleted by another operator after you opened it. Your "
                                  "change was not made: the catalog now shows the sizes as the server holds them."),
                                name);
    case ChangedByAnotherOperator:
        return wxString::Format(_("The size \"%s\" was changed by another operator after you opened it, in a value "
                                  "that you changed too. Your changes were not saved: the catalog now shows the "
                                  "size as the server holds it."),
                                name);
    default:
        return wxString::Format(_("The size \"%s\" could not be saved on the server."), name);
    }
}

// The flag chooses the wording for an unreadable file and for unlisted codes. The other texts are
// fixed: NotFound speaks of an export, and those for Invalid, NameTaken, LastPublished and Full
// speak of an import.
wxString SizeFileError(long result, bool import)
{
    namespace R = SizeCatalogResult;
    switch (result)
    {
    case R::Unreadable:
        return import ? _("The file could not be read.") : _("The file could not be written.");
    case R::Invalid:
    case R::NameTaken:
        return _("The file holds no size catalog that this server can take. Nothing was imported.");
    case R::ReadOnly:
        return _("The size catalog of this server cannot be changed.");
    case R::NotFound:
        return _("A size to be exported is no longer in the size catalog. Nothing was exported.");
    case R::LastPublished:
        return _("The file would leave no size published. Nothing was imported.");
    case R::Full:
        return _("The size catalog would hold more sizes than it may. Nothing was imported.");
    default:
        return import ? _("The server did not import the size catalog.")
                      : _("The size catalog could not be exported.");
    }
}

wxString SizeImportError(long result, const SizeImportReport& report)
{
    const wxString error = SizeFileError(result, true);
    // Without a refusal text the general message stands alone, with no blank lines after it.
    return report.refusal.empty() ? error : error + "\n\n" + report.refusal;
}

wxString KeptFactorySizesNote(const std::vector<wxString>& names)
{
    wxString list;
    // Two names A and B become "A", "B" with their quotes. The separator is left out while the
    // list is still empty.
    for (const wxString& name : names)
        list << (list.empty() ? "" : ", ") << '"' << name << '"';
    // The number of names picks the singular or plural sentence, by the rules of the operator's
    // language.
    return wxString::Format(wxPLURAL("The sizes were imported. The factory size %s was kept as it is: a file does "
                                     "not change the dimensions or the feed edge of a factory size.",
                                     "The sizes were imported. The factory sizes %s were kept as they are: a file "
                                     "does not change the dimensions or the feed edge of a factory size.",
                                     names.size()),
                            list);
}
