#pragma once
// The model tree on the left of the main window and its link to the panel
// selector. The selector's entry is the one source of truth; the tree
// mirrors it. Nodes, 1-based in insertion order: 1 the root "Pareti:" /
// "Walls:", then with a gable (RoofKind 2) "Timpano " / "Gable ", then the
// storey panels from the top one down ("Parete 3", "Parete 2", "Parete 1").

#include <string>
#include <vector>

namespace model
{
struct WallModel;
}

namespace ui
{

struct AppState;

struct TreeNode {
    std::string Key; // "wall" for the root, "timpano", "wall0" for storey panel 0, ...
    std::string Text;
};

std::vector<TreeNode> ModelTreeNodes(const AppState &s);

// The selector entry a click on node n selects; 0 for the root and for any
// number that names no node, which select nothing.
int TreeNodeEntry(const model::WallModel &wall, int node);

// The node that shows a selector entry; 0 for the no-wall entry.
int TreeNodeOfEntry(const model::WallModel &wall, int entry);

} // namespace ui
