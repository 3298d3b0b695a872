#pragma once

#include <utility>
#include <vector>

// Small undirected graphs over int indices: entry i lists the neighbours of
// vertex i in insertion order, every edge in both endpoints' lists;
// duplicates and self-loops are kept. Index lists have the same shape, entry
// i holding the indices element i uses. Negative indices handed to the
// builders are ignored.
using IndexLists = std::vector<std::vector<int>>;
using IndexGraph = std::vector<std::vector<int>>;
// (vertex, k): the edge from vertex to graph[vertex][k].
using GraphEdgeRef = std::pair<int, int>;

// Entry k holds, in increasing i, every i whose list holds k (once per
// occurrence).
IndexLists InvertIndexLists(const IndexLists& lists);
// All members of each group connected pairwise.
IndexGraph BuildGraphFromGroups(const IndexLists& groups);
// Elements adjacent once per index they share.
IndexGraph GetSharedIndexGraph(const IndexLists& lists);

// Breadth-first components over all vertices, the first one grown from the
// highest vertex.
IndexLists GetConnectedComponents(const IndexGraph& graph);
// Components over the given vertices only; a number outside the graph still
// forms or joins a component, but its neighbours are not explored.
IndexLists GetConnectedComponents(const IndexGraph& graph, std::vector<int> vertices);
// Components of a, each divided into the components of b inside it.
IndexLists GetSubComponents(const IndexGraph& a, const IndexGraph& b);

// Depth-first walks from the highest unwalked vertex, reporting per walk its
// vertices in visiting order, whether some vertex had a third neighbour, the
// number of loops closed and the edges taken; the edges that closed loops go
// into one list for all walks. Any output may be null. A vertex joins one
// walk once, however many parallel edges lead to it; neighbour numbers
// outside the graph are skipped.
void WalkGraph(const IndexGraph& graph, IndexLists* walks, std::vector<bool>* branched,
               std::vector<int>* cycleCounts, std::vector<std::vector<GraphEdgeRef>>* treeEdges,
               std::vector<GraphEdgeRef>* cycleEdges);

// Target vertex of every edge reference, one list per input list; references
// that name no edge of the graph are left out.
IndexLists ResolveGraphEdges(const IndexGraph& graph, const std::vector<std::vector<GraphEdgeRef>>& edgeLists);
// Every index k with 0 <= k < table size becomes table[k]; others are erased.
IndexLists RemapIndexLists(IndexLists lists, const std::vector<int>& table);
