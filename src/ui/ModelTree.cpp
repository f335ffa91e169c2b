/*
 * Builds the rows of the model tree and converts between a row and a selector entry, which run in
 * opposite directions: rows go from the top level down, entries from the bottom up.
 */
#include "ui/ModelTree.h"

#include "ui/AppState.h"

namespace ui
{
namespace
{

int NodeCount(const model::WallModel &wall)
{
    return wall.PanelCount + (wall.RoofKind == 2 ? 1 : 0) + 1;
}

} // namespace

std::vector<TreeNode> ModelTreeNodes(const AppState &s)
{
    std::vector<TreeNode> nodes;
    nodes.push_back({"wall", s.Texts.ModelTreeTexts[1]});
    if (s.Wall.RoofKind == 2)
        nodes.push_back({"timpano", s.Texts.MessageTexts[9]});
    for (int k = s.Wall.PanelCount - 1; k >= 0; --k)
        nodes.push_back(
            {"wall" + std::to_string(k), s.Texts.MessageTexts[8] + std::to_string(k + 1)});
    return nodes;
}

int TreeNodeEntry(const model::WallModel &wall, int node)
{
    const int n = NodeCount(wall);
    // The root would map one past the selector's last entry.
    if (node < 2 || node > n)
        return 0;
    // With three storeys and a gable n is 5: node 2, the gable, gives entry 5 and node 5, the
    // lowest panel, gives entry 2.
    return n - node + 2;
}

int TreeNodeOfEntry(const model::WallModel &wall, int entry)
{
    const int n = NodeCount(wall);
    const int node = n - entry + 2;
    return node >= 2 && node <= n ? node : 0;
}

} // namespace ui
