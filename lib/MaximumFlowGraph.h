// MaximumFlowGraph: a directed graph whose edges carry a capacity (the edge object's
// getValue) and a flow (the edge weight), with a preflow-push maximum flow. The pairing
// analysis builds one per residue pair, source and sink feeding hydrogens and draining lone
// pairs, and reads the flow of each hydrogen bond afterwards. Which bonds get flow depends
// on how the computation spreads excess over the edges, not only on the flow value, so the
// steps below are fixed: distance labels count from the source, flow only moves towards a
// strictly higher label, and the excess of a vertex is shared so that the smallest
// residuals are filled first and the others get equal shares.
#ifndef RIBOZEN_MAXIMUMFLOWGRAPH_H
#define RIBOZEN_MAXIMUMFLOWGRAPH_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "Messagestream.h"
#include "OrientedGraph.h"
#include "stlio.h"

namespace ribozen
{
  template <class V, class E, class F, class VC = std::less<V> >
  class MaximumFlowGraph : public OrientedGraph<V, E, F, F, VC>
  {
  public:

    typedef Graph<V, E, F, F, VC> GraphType;
    typedef OrientedGraph<V, E, F, F, VC> OrientedType;

    MaximumFlowGraph () = default;

    MaximumFlowGraph (const MaximumFlowGraph &right) = default;

    GraphType* cloneGraph () const override { return new MaximumFlowGraph (*this); }

    ~MaximumFlowGraph () override = default;

    MaximumFlowGraph& operator= (const MaximumFlowGraph &right) = default;

  private:

    // No edge may be created without a flow.
    bool connect (const V&, const V&, const E&) override { return false; }

    bool internalConnect (unsigned int, unsigned int, const E&) override { return false; }

  public:

    std::ostream& write (std::ostream &os) const override
    {
      os << "[MaximumFlowGraph]" << std::endl;
      return GraphType::write (os);
    }

    // The weight of an edge is its flow: these override the base's weighted connections,
    // so that a call through a Graph reference takes the same path.
    bool connect (const V &h, const V &t, const E &e, const F &flow) override
    {
      if (!this->contains (h) || !this->contains (t))
        return false;
      return OrientedType::uncheckedInternalConnect ((unsigned int) this->getVertexLabel (h),
                                                     (unsigned int) this->getVertexLabel (t), e, flow);
    }

    bool internalConnect (unsigned int h, unsigned int t, const E &e, const F &flow) override
    {
      if (h >= this->size () || t >= this->size ())
        return false;
      return OrientedType::uncheckedInternalConnect (h, t, e, flow);
    }

    // Computes a maximum flow from source to sink into the edge weights, starting from the
    // flows present; only the source's outgoing edges are overwritten (saturated).
    void preFlowPush (const V &source, const V &sink)
    {
      if (!this->contains (source) || !this->contains (sink))
        return;

      Work w;
      w.trace = gOut.shows (5);
      w.source = (unsigned int) this->getVertexLabel (source);
      w.sink = (unsigned int) this->getVertexLabel (sink);
      size_t n = this->size ();
      w.labels.assign (n, std::numeric_limits<int>::max ());
      w.excess.assign (n, F (0));
      listArcs (w);

      // Breadth-first distances from the source, edge directions ignored.
      std::vector<unsigned int> q;
      q.push_back (w.source);
      w.labels[w.source] = 0;
      if (w.trace)
        gOut (5) << "Labels " << w.labels << std::endl;
      for (size_t next = 0; next < q.size (); ++next)
        {
          unsigned int u = q[next];
          int distance = w.labels[u] + 1;
          auto reach = [&] (const Arc &a)
            {
              if (distance < w.labels[a.vertex])
                {
                  w.labels[a.vertex] = distance;
                  q.push_back (a.vertex);
                }
            };
          std::for_each (w.outBegin (u), w.outEnd (u), reach);
          std::for_each (w.inBegin (u), w.inEnd (u), reach);
        }
      if (w.trace)
        gOut (5) << "Labels " << w.labels << std::endl;

      for (const Arc *a = w.outBegin (w.source); a != w.outEnd (w.source); ++a)
        {
          F flow = capacity (a->edge);
          flowOf (a->edge) = flow;
          w.excess[a->vertex] = flow;
          w.excess[w.source] -= flow;
          if (a->vertex != w.sink && a->vertex != w.source)
            w.active.push_back (a->vertex);
        }
      if (w.trace)
        {
          std::ostream &os = gOut (5) << "Active ";
          for (unsigned int v : w.active)
            os << v << " ";
          os << std::endl << "Excess " << w.excess << std::endl;
        }

      // A front with excess left stays and is processed again.
      while (w.front < w.active.size ())
        {
          pushRelabel (w);
          if (w.excess[w.active[w.front]] == 0)
            ++w.front;
        }
    }

  private:

    // An edge seen from one of its ends: the vertex at the other end and the edge's label.
    struct Arc
    {
      unsigned int vertex;
      unsigned int edge;
    };

    // The state of one flow computation. The arcs of vertex v are outArcs[outStart[v]] up to
    // outArcs[outStart[v + 1]] (likewise in), each run ordered by the other end as the
    // neighbourhoods are. Vertices are appended to active (even when already in it), and
    // those before front are done.
    struct Work
    {
      bool trace;
      unsigned int source;
      unsigned int sink;
      std::vector<int> labels;
      std::vector<F> excess;
      std::vector<size_t> outStart, inStart;
      std::vector<Arc> outArcs, inArcs;
      std::vector<unsigned int> active;
      size_t front = 0;
      // The residuals of one push, reused.
      std::vector<F> cap;

      const Arc* outBegin (unsigned int v) const { return outArcs.data () + outStart[v]; }
      const Arc* outEnd (unsigned int v) const { return outArcs.data () + outStart[v + 1]; }
      const Arc* inBegin (unsigned int v) const { return inArcs.data () + inStart[v]; }
      const Arc* inEnd (unsigned int v) const { return inArcs.data () + inStart[v + 1]; }
    };

    // The arcs of every vertex from one pass over the edge index, which is sorted by head,
    // then tail: each run of outgoing arcs comes ascending by tail, and a stable placement
    // by tail keeps each run of incoming arcs ascending by head.
    void listArcs (Work &w) const
    {
      size_t n = this->size ();
      w.outStart.assign (n + 1, 0);
      w.inStart.assign (n + 1, 0);
      for (const auto &entry : this->ev2elabel)
        {
          ++w.outStart[entry.first.getHeadLabel () + 1];
          ++w.inStart[entry.first.getTailLabel () + 1];
        }
      for (size_t v = 0; v < n; ++v)
        {
          w.outStart[v + 1] += w.outStart[v];
          w.inStart[v + 1] += w.inStart[v];
        }
      w.outArcs.resize (this->ev2elabel.size ());
      w.inArcs.resize (this->ev2elabel.size ());
      std::vector<size_t> outNext (w.outStart.begin (), w.outStart.end () - 1);
      std::vector<size_t> inNext (w.inStart.begin (), w.inStart.end () - 1);
      for (const auto &entry : this->ev2elabel)
        {
          unsigned int h = (unsigned int) entry.first.getHeadLabel ();
          unsigned int t = (unsigned int) entry.first.getTailLabel ();
          w.outArcs[outNext[h]++] = Arc { t, entry.second };
          w.inArcs[inNext[t]++] = Arc { h, entry.second };
        }
    }

    F capacity (unsigned int e) const { return F (this->edges[e].getValue ()); }

    F& flowOf (unsigned int e) { return this->edgeWeights[e]; }

    // Float noise left by a share is absorbed so that a drained vertex leaves the list.
    static void snap (F &x)
    {
      if (std::abs (x) < 1e-5)
        x = 0;
    }

    // One discharge step of the front of the active list: push forward to higher labels,
    // then back along incoming flow to higher labels, then relabel if excess remains.
    void pushRelabel (Work &w)
    {
      unsigned int front = w.active[w.front];

      if (w.trace)
        gOut (5) << "Relabeling [" << front << "]" << std::endl;

      if (w.excess[front] > 0)
        push (w, front, true);
      if (w.excess[front] > 0)
        push (w, front, false);
      if (w.excess[front] > 0)
        relabel (w, front);
    }

    // The excess of front shared over its residuals towards higher labels: forward along its
    // outgoing edges with capacity left, or back along its incoming edges that carry flow.
    void push (Work &w, unsigned int front, bool forward)
    {
      const Arc *first = forward ? w.outBegin (front) : w.inBegin (front);
      const Arc *last = forward ? w.outEnd (front) : w.inEnd (front);
      auto open = [&] (const Arc &a)
        {
          return w.labels[a.vertex] > w.labels[front]
            && (forward ? capacity (a.edge) > flowOf (a.edge) : flowOf (a.edge) > 0);
        };
      auto residual = [&] (const Arc &a)
        {
          return forward ? capacity (a.edge) - flowOf (a.edge) : flowOf (a.edge);
        };
      w.cap.clear ();
      for (const Arc *a = first; a != last; ++a)
        if (open (*a))
          w.cap.push_back (residual (*a));
      F eq = equilibrateFlow (w.cap, w.excess[front]);

      for (const Arc *a = first; a != last; ++a)
        if (open (*a))
          {
            F r = residual (*a);
            F push_delta = r < eq ? r : eq;
            if (w.trace)
              gOut (5) << (forward ? "Pushing " : "Pushing back ") << push_delta << " from "
                       << front << " to " << a->vertex << std::endl;
            flowOf (a->edge) += forward ? push_delta : -push_delta;
            w.excess[front] -= push_delta;
            snap (w.excess[front]);
            if (a->vertex != w.source && a->vertex != w.sink)
              {
                if (w.trace)
                  gOut (5) << "         Adding" << (forward ? "A " : "B ") << a->vertex
                           << std::endl;
                w.active.push_back (a->vertex);
              }
            w.excess[a->vertex] += push_delta;
          }
    }

    // The label of front set one below its highest residual neighbour, forward or backward;
    // with none at all the label drops to -2n - 1.
    void relabel (Work &w, unsigned int front)
    {
      int max_dist = -2 * (int) this->size ();

      if (w.trace)
        gOut (5) << "Residual" << std::endl;
      for (const Arc *a = w.outBegin (front); a != w.outEnd (front); ++a)
        {
          F residual = capacity (a->edge) - flowOf (a->edge);
          if (residual > 0 && w.labels[a->vertex] > max_dist)
            {
              max_dist = w.labels[a->vertex];
              if (w.trace)
                gOut (5) << "  max_dist forward residual = " << residual << std::endl;
            }
        }
      for (const Arc *a = w.inBegin (front); a != w.inEnd (front); ++a)
        {
          F flow = flowOf (a->edge);
          if (flow > 0 && w.labels[a->vertex] > max_dist)
            {
              max_dist = w.labels[a->vertex];
              if (w.trace)
                gOut (5) << "  max_dist back residual = " << flow << std::endl;
            }
        }
      if (w.trace)
        gOut (5) << "Relabel[" << front << "] from " << w.labels[front] << " to "
                 << max_dist - 1 << " (excess = " << w.excess[front] << ")" << std::endl;
      w.labels[front] = max_dist - 1;
    }

    // The share of excess to push along each of the residuals cap (sorted here): residuals
    // that fit under an equal share are filled first, the others get the equal share of
    // what is left. When every residual fits the share is 1.0, which fills each residual of
    // this system's networks (capacities never exceed 1.0).
    F equilibrateFlow (std::vector<F> &cap, F excess)
    {
      size_t n = cap.size ();
      size_t i = 0;

      std::sort (cap.begin (), cap.end ());
      for (; i < n && excess / F (n - i) > cap[i]; ++i)
        excess = excess - cap[i];
      if (i == n)
        return F (1.0);
      return excess / F (n - i);
    }
  };
}

#endif
