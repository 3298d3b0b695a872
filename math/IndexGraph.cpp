#include "math/IndexGraph.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <unordered_map>

namespace {

void GrowToHold(std::vector<std::vector<int>>& lists, int index) {
    const auto needed = static_cast<std::size_t>(index) + 1;
    if (lists.size() < needed) lists.resize(needed);
}

bool IsVertex(const IndexGraph& graph, int v) { return v >= 0 && static_cast<std::size_t>(v) < graph.size(); }

}  // namespace

IndexLists InvertIndexLists(const IndexLists& lists) {
    IndexLists result;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (int k : lists[i]) {
            if (k < 0) continue;
            GrowToHold(result, k);
            result[k].push_back(static_cast<int>(i));
        }
    }
    return result;
}

IndexGraph BuildGraphFromGroups(const IndexLists& groups) {
    IndexGraph graph;
    for (const std::vector<int>& group : groups) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            const int gi = group[i];
            if (gi < 0) continue;
            GrowToHold(graph, gi);
            for (std::size_t k = i + 1; k < group.size(); ++k) {
                const int gk = group[k];
                if (gk < 0) continue;
                GrowToHold(graph, gk);
                graph[gi].push_back(gk);
                graph[gk].push_back(gi);
            }
        }
    }
    return graph;
}

IndexGraph GetSharedIndexGraph(const IndexLists& lists) { return BuildGraphFromGroups(InvertIndexLists(lists)); }

IndexLists GetConnectedComponents(const IndexGraph& graph) {
    std::vector<int> vertices(graph.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = static_cast<int>(i);
    return GetConnectedComponents(graph, std::move(vertices));
}

IndexLists GetConnectedComponents(const IndexGraph& graph, std::vector<int> vertices) {
    // The vertex list is consumed from the back and searched for neighbours;
    // the remaining positions of each value make both cheap while keeping the
    // list's order (a search erases the first remaining occurrence).
    std::unordered_map<int, std::deque<std::size_t>> remaining;
    for (std::size_t i = 0; i < vertices.size(); ++i) remaining[vertices[i]].push_back(i);
    std::vector<char> alive(vertices.size(), 1);
    std::size_t back = vertices.size();

    IndexLists components;
    std::vector<int> queue;
    for (;;) {
        while (back > 0 && !alive[back - 1]) --back;
        if (back == 0) break;
        const int s = vertices[back - 1];
        alive[back - 1] = 0;
        remaining[s].pop_back();

        std::vector<int> component{s};
        queue.assign(1, s);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int h = queue[head];
            if (!IsVertex(graph, h)) continue;
            for (int q : graph[h]) {
                const auto it = remaining.find(q);
                if (it == remaining.end() || it->second.empty()) continue;
                alive[it->second.front()] = 0;
                it->second.pop_front();
                component.push_back(q);
                queue.push_back(q);
            }
        }
        components.push_back(std::move(component));
    }
    return components;
}

IndexLists GetSubComponents(const IndexGraph& a, const IndexGraph& b) {
    IndexLists result;
    for (std::vector<int>& component : GetConnectedComponents(a)) {
        for (std::vector<int>& sub : GetConnectedComponents(b, std::move(component))) result.push_back(std::move(sub));
    }
    return result;
}

void WalkGraph(const IndexGraph& graph, IndexLists* walks, std::vector<bool>* branched,
               std::vector<int>* cycleCounts, std::vector<std::vector<GraphEdgeRef>>* treeEdges,
               std::vector<GraphEdgeRef>* cycleEdges) {
    const std::size_t n = graph.size();
    std::vector<char> walked(n, 0);
    std::vector<char> used(n, 0);
    std::vector<int> depth(n, -1);
    std::size_t back = n;

    struct Frame {
        int vertex;
        std::size_t next;
    };
    std::vector<Frame> stack;
    for (;;) {
        while (back > 0 && walked[back - 1]) --back;
        if (back == 0) break;
        const int s = static_cast<int>(back - 1);

        std::vector<int> walk{s};
        std::vector<GraphEdgeRef> tree;
        int cycles = 0;
        bool isBranched = false;
        walked[s] = 1;
        depth[s] = 0;
        stack.assign(1, Frame{s, 0});
        while (!stack.empty()) {
            const int t = stack.back().vertex;
            const std::size_t k = stack.back().next;
            if (k >= graph[t].size()) {
                depth[t] = -1;
                stack.pop_back();
                continue;
            }
            const int q = graph[t][k];
            stack.back().next = k + 1;
            if (k > 1) isBranched = true;
            if (stack.size() >= 2 && q == stack[stack.size() - 2].vertex) continue;  // back to the parent
            if (!IsVertex(graph, q)) continue;
            if (depth[q] >= 0) {
                // A loop through the stack from q up to t.
                for (std::size_t j = static_cast<std::size_t>(depth[q]); j < stack.size(); ++j) {
                    used[stack[j].vertex] = 1;
                    if (cycleEdges) {
                        cycleEdges->emplace_back(stack[j].vertex, static_cast<int>(stack[j].next) - 1);
                    }
                }
                ++cycles;
                continue;
            }
            // Walked covers used: a vertex reached again over a parallel edge
            // is not walked twice.
            if (used[q] || walked[q]) continue;
            walked[q] = 1;
            depth[q] = static_cast<int>(stack.size());
            stack.push_back(Frame{q, 0});
            walk.push_back(q);
            tree.emplace_back(t, static_cast<int>(k));
        }
        if (walks) walks->push_back(std::move(walk));
        if (branched) branched->push_back(isBranched);
        if (cycleCounts) cycleCounts->push_back(cycles);
        if (treeEdges) treeEdges->push_back(std::move(tree));
    }
}

IndexLists ResolveGraphEdges(const IndexGraph& graph, const std::vector<std::vector<GraphEdgeRef>>& edgeLists) {
    IndexLists result;
    result.reserve(edgeLists.size());
    for (const std::vector<GraphEdgeRef>& list : edgeLists) {
        std::vector<int> targets;
        targets.reserve(list.size());
        for (const auto& [v, k] : list) {
            if (!IsVertex(graph, v) || k < 0 || static_cast<std::size_t>(k) >= graph[v].size()) continue;
            targets.push_back(graph[v][k]);
        }
        result.push_back(std::move(targets));
    }
    return result;
}

IndexLists RemapIndexLists(IndexLists lists, const std::vector<int>& table) {
    for (std::vector<int>& list : lists) {
        std::erase_if(list, [&table](int k) { return k < 0 || static_cast<std::size_t>(k) >= table.size(); });
        for (int& k : list) k = table[k];
    }
    return lists;
}
