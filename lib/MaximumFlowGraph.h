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
#include <list>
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

      unsigned int sourceid = (unsigned int) this->getVertexLabel (source);
      unsigned int sinkid = (unsigned int) this->getVertexLabel (sink);
      size_t n = this->size ();
      std::vector<int> labels (n, std::numeric_limits<int>::max ());
      std::vector<F> excess (n, F (0));
      std::list<unsigned int> active;
      std::list<unsigned int>::const_iterator it;

      // Breadth-first distances from the source, edge directions ignored.
      std::list<unsigned int> q;
      q.push_back (sourceid);
      labels[sourceid] = 0;
      gOut (5) << "Labels " << labels << std::endl;
      while (!q.empty ())
        {
          unsigned int u = q.front ();
          int distance = labels[u] + 1;
          std::list<unsigned int> around = this->internalOutNeighborhood (u);
          std::list<unsigned int> in = this->internalInNeighborhood (u);
          around.splice (around.end (), in);
          for (it = around.begin (); it != around.end (); ++it)
            if (distance < labels[*it])
              {
                labels[*it] = distance;
                q.push_back (*it);
              }
          q.pop_front ();
        }
      gOut (5) << "Labels " << labels << std::endl;

      std::list<unsigned int> out = this->internalOutNeighborhood (sourceid);
      for (it = out.begin (); it != out.end (); ++it)
        {
          F flow = capacity (sourceid, *it);
          this->internalGetEdgeWeight (sourceid, *it) = flow;
          excess[*it] = flow;
          excess[sourceid] -= flow;
          if (*it != sinkid && *it != sourceid)
            active.push_back (*it);
        }
      gOut (5) << "Active " << active << std::endl;
      gOut (5) << "Excess " << excess << std::endl;

      // A front with excess left stays and is processed again.
      while (!active.empty ())
        {
          pushRelabel (active, excess, labels, sourceid, sinkid);
          if (excess[active.front ()] == 0)
            active.pop_front ();
        }
    }

  private:

    F capacity (unsigned int h, unsigned int t) const { return F (this->internalGetEdge (h, t).getValue ()); }

    F& flowOf (unsigned int h, unsigned int t) { return this->internalGetEdgeWeight (h, t); }

    // Float noise left by a share is absorbed so that a drained vertex leaves the list.
    static void snap (F &x)
    {
      if (std::abs (x) < 1e-5)
        x = 0;
    }

    // One discharge step of the front of the active list: push forward to higher labels,
    // then back along incoming flow to higher labels, then relabel if excess remains.
    // Vertices that receive flow are appended to the list (even when already in it).
    void pushRelabel (std::list<unsigned int> &active, std::vector<F> &excess, std::vector<int> &labels,
                      unsigned int source, unsigned int sink)
    {
      unsigned int front = active.front ();
      std::list<unsigned int> out = this->internalOutNeighborhood (front);
      std::list<unsigned int> in = this->internalInNeighborhood (front);

      gOut (5) << "Relabeling [" << front << "]" << std::endl;

      if (excess[front] > 0)
        pushForward (front, out, active, excess, labels, source, sink);
      if (excess[front] > 0)
        pushBack (front, in, active, excess, labels, source, sink);
      if (excess[front] > 0)
        relabel (front, out, in, excess, labels);
    }

    // The excess of front shared over its outgoing edges with residual capacity towards
    // higher labels.
    void pushForward (unsigned int front, const std::list<unsigned int> &out,
                      std::list<unsigned int> &active, std::vector<F> &excess,
                      const std::vector<int> &labels, unsigned int source, unsigned int sink)
    {
      std::list<unsigned int>::const_iterator it;
      std::vector<F> cap;
      for (it = out.begin (); it != out.end (); ++it)
        if (labels[*it] > labels[front] && capacity (front, *it) > flowOf (front, *it))
          cap.push_back (capacity (front, *it) - flowOf (front, *it));
      F eq = equilibrateFlow (cap, excess[front]);

      for (it = out.begin (); it != out.end (); ++it)
        if (labels[*it] > labels[front] && capacity (front, *it) > flowOf (front, *it))
          {
            F residual = capacity (front, *it) - flowOf (front, *it);
            F push_delta = residual < eq ? residual : eq;
            gOut (5) << "Pushing " << push_delta << " from " << front << " to " << *it << std::endl;
            flowOf (front, *it) += push_delta;
            excess[front] -= push_delta;
            snap (excess[front]);
            if (*it != source && *it != sink)
              {
                gOut (5) << "         AddingA " << *it << std::endl;
                active.push_back (*it);
              }
            excess[*it] += push_delta;
          }
    }

    // The excess of front sent back along its incoming edges that carry flow from higher
    // labels.
    void pushBack (unsigned int front, const std::list<unsigned int> &in,
                   std::list<unsigned int> &active, std::vector<F> &excess,
                   const std::vector<int> &labels, unsigned int source, unsigned int sink)
    {
      std::list<unsigned int>::const_iterator it;
      std::vector<F> cap;
      for (it = in.begin (); it != in.end (); ++it)
        if (labels[*it] > labels[front] && flowOf (*it, front) > 0)
          cap.push_back (flowOf (*it, front));
      F eq = equilibrateFlow (cap, excess[front]);

      for (it = in.begin (); it != in.end (); ++it)
        if (labels[*it] > labels[front] && flowOf (*it, front) > 0)
          {
            F flow = flowOf (*it, front);
            F push_delta = flow < eq ? flow : eq;
            gOut (5) << "Pushing back " << push_delta << " from " << front << " to " << *it << std::endl;
            flowOf (*it, front) -= push_delta;
            excess[front] -= push_delta;
            snap (excess[front]);
            if (*it != source && *it != sink)
              {
                gOut (5) << "         AddingB " << *it << std::endl;
                active.push_back (*it);
              }
            excess[*it] += push_delta;
          }
    }

    // The label of front set one below its highest residual neighbour, forward or backward;
    // with none at all the label drops to -2n - 1.
    void relabel (unsigned int front, const std::list<unsigned int> &out,
                  const std::list<unsigned int> &in, const std::vector<F> &excess,
                  std::vector<int> &labels)
    {
      std::list<unsigned int>::const_iterator it;
      int max_dist = -2 * (int) this->size ();

      gOut (5) << "Residual" << std::endl;
      for (it = out.begin (); it != out.end (); ++it)
        {
          F residual = capacity (front, *it) - flowOf (front, *it);
          if (residual > 0 && labels[*it] > max_dist)
            {
              max_dist = labels[*it];
              gOut (5) << "  max_dist forward residual = " << residual << std::endl;
            }
        }
      for (it = in.begin (); it != in.end (); ++it)
        {
          F flow = flowOf (*it, front);
          if (flow > 0 && labels[*it] > max_dist)
            {
              max_dist = labels[*it];
              gOut (5) << "  max_dist back residual = " << flow << std::endl;
            }
        }
      gOut (5) << "Relabel[" << front << "] from " << labels[front] << " to " << max_dist - 1
               << " (excess = " << excess[front] << ")" << std::endl;
      labels[front] = max_dist - 1;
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
