#include "UIPlugins/General/SetupSummary/SummaryLines.h"

#include <wx/translation.h>

namespace
{

SummaryLine::Kind KindOf(const stNodeInfo& node, int level, bool completeSummary)
{
    if (level == 0 && completeSummary)
        return SummaryLine::Header;
    return node.isHeader ? SummaryLine::SubHeader : SummaryLine::Key;
}

void VisitChildren(const stNodeInfo& parent, int level, bool completeSummary,
                   const std::function<void(const SummaryLine&)>& visit)
{
    for (const stNodeInfo& node : parent.children)
    {
        const SummaryLine::Kind kind = KindOf(node, level, completeSummary);
        if (kind == SummaryLine::Key || !node.name.empty())
            visit({kind, node, level});
        VisitChildren(node, level + 1, completeSummary, visit);
    }
}

} // namespace

void RecurseNodes(const stNodeInfo& root, bool completeSummary,
                  const std::function<void(const SummaryLine&)>& visit)
{
    VisitChildren(root, 0, completeSummary, visit);
}

wxString ShownValue(const stNodeInfo& key)
{
    return key.name.Contains("USB") && key.value.IsSameAs("ALL", false) ? _("Print All") : key.value;
}

wxString TextFileLine(const SummaryLine& line)
{
    if (line.kind == SummaryLine::Header)
        return '\n' + line.node.name + '\n';

    const wxString indented = wxString('\t', line.level) + line.node.name;
    return line.kind == SummaryLine::Key ? indented + ": " + line.node.value + '\n' : indented + '\n';
}
