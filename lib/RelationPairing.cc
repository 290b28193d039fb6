// The pairing stage of Relation. Every hydrogen of one base is tried against every lone
// pair of the other as a candidate hydrogen bond, weighed by the statistical model. The
// plausible candidates compete in a flow network where each hydrogen and each lone pair
// carries at most 1 and each bond at most its probability: the maximum flow shares every
// atom among its bonds, and the total flow is the strength of the pairing. A strong enough
// pairing is labelled with its orientation, the faces that meet, its pattern class and
// cis or trans.
#include "Relation.h"

#include <cmath>
#include <cstddef>
#include <list>
#include <ostream>
#include <utility>
#include <vector>

#include "AtomType.h"
#include "Exception.h"
#include "MathConstants.h"
#include "MaximumFlowGraph.h"
#include "Messagestream.h"
#include "Residue.h"
#include "ResidueSites.h"
#include "stlio.h"

namespace ribozen
{
  namespace
  {
    // Candidates at or below this probability stay out of the network.
    constexpr double kMinBondValue = 0.01;
    // Total flows: a pairing from 0.8, one bond below 1.5, three bonds from 2.1.
    const float kMinPairingFlow = 0.8f;
    const float kOneBondFlow = 1.5f;
    const float kThreeBondFlow = 2.1f;

    const unsigned int kSource = 0;
    const unsigned int kSink = 1;

    // The network's vertex of each hydrogen and lone pair met so far, in order of first use.
    typedef std::vector<std::pair<const Atom *, unsigned int> > VertexMap;

    // The network's vertex of an atom, created on first use with its unit-capacity edge from
    // the source (a hydrogen) or to the sink (a lone pair).
    unsigned int vertexOf (HBondFlowGraph &graph, VertexMap &atomToInt, unsigned int &node,
                           const Atom *atom, bool hydrogen)
    {
      for (const std::pair<const Atom *, unsigned int> &known : atomToInt)
        if (known.first == atom)
          return known.second;
      const HBond fake (1.0f);
      unsigned int v = node++;
      atomToInt.push_back (std::make_pair (atom, v));
      graph.insert (v, 1.0f);
      if (hydrogen)
        graph.internalConnect (kSource, v, fake, 0.0f);
      else
        graph.internalConnect (v, kSink, fake, 0.0f);
      return v;
    }

    void addBond (HBondFlowGraph &graph, VertexMap &atomToInt, unsigned int &node,
                  const HBond &h, const Atom *hydrogen, const Atom *lonepair)
    {
      unsigned int hv = vertexOf (graph, atomToInt, node, hydrogen, true);
      unsigned int lv = vertexOf (graph, atomToInt, node, lonepair, false);
      // A pair met again (an atom listed twice) keeps its first bond.
      graph.internalConnect (hv, lv, h, 0.0f);
    }

    // A candidate bond kept for the network, with its hydrogen and lone pair.
    struct Candidate
    {
      HBond bond;
      const Atom *hydrogen;
      const Atom *lonepair;
    };

    // The network of the candidates: source, sink, one vertex per hydrogen and lone pair,
    // one edge per candidate, in order.
    void buildNetwork (HBondFlowGraph &graph, const std::vector<Candidate> &candidates)
    {
      VertexMap atomToInt;
      graph.insert (kSource, 1.0f);
      graph.insert (kSink, 1.0f);
      unsigned int node = 2;
      for (const Candidate &c : candidates)
        addBond (graph, atomToInt, node, c.bond, c.hydrogen, c.lonepair);
    }

    // Appends to hbonds every candidate that the network holds (an atom pair met twice keeps
    // its first bond) with its flow, without room to spare, adding the flows to sumFlow.
    void keepFlows (const HBondFlowGraph &graph, std::vector<HBondFlow> &hbonds, float &sumFlow)
    {
      std::size_t bonds = 0;
      for (unsigned int e = 0; e < graph.edgeSize (); ++e)
        bonds += graph.internalGetEdge (e).getDonorType () != nullptr;
      hbonds.reserve (hbonds.size () + bonds);
      for (unsigned int e = 0; e < graph.edgeSize (); ++e)
        {
          const HBond &hb = graph.internalGetEdge (e);
          if (hb.getDonorType () == nullptr)
            continue;
          float flow = graph.internalGetEdgeWeight (e);
          sumFlow += flow;
          hbonds.push_back (HBondFlow (hb, flow));
        }
    }
  }

  void Relation::arePaired ()
  {
    ResidueSitesCache sites;
    _arePaired (sites);
  }

  void Relation::_arePaired (ResidueSitesCache &sites)
  {
    try
      {
        // The base's hydrogens and lone pairs of each side with the heavy atoms they hang
        // on; a thymine-like methyl group takes part once, through its first hydrogen.
        const std::vector<ResidueSites::Bound> &refBound = sites.get (ref).getBound ();
        const std::vector<ResidueSites::Bound> &resBound = sites.get (res).getBound ();
        // The traces of every candidate bond and of the network cost more than the analysis
        // itself when they are not shown.
        const bool trace = gOut.shows (4);

        // The candidates kept for the network, in order.
        std::vector<Candidate> kept;
        // The bond from the hydrogen h of residue rD to the lone pair l of residue rA. Most
        // are far apart: without a trace to write, these are dropped unevaluated, as the
        // threshold would drop them.
        static_assert (HBond::sFarValue < kMinBondValue, "far bonds could enter the network");
        auto consider = [&] (const ResidueSites::Bound &h, const Residue *rD,
                             const ResidueSites::Bound &l, const Residue *rA)
          {
            if (!trace && HBond::_isFar (h.heavy->getType (), *h.atom, *l.atom))
              return;
            HBond bond (h.heavy->getType (), h.atom->getType (), l.heavy->getType (),
                        l.atom->getType ());
            bond._evalStatistically (rD, rA, *h.heavy, *h.atom, *l.heavy, *l.atom);
            if (trace)
              gOut (4) << bond << std::endl;
            if (double (bond.getValue ()) > kMinBondValue)
              kept.push_back (Candidate { bond, h.atom, l.atom });
          };
        for (const ResidueSites::Bound &x : refBound)
          for (const ResidueSites::Bound &y : resBound)
            {
              // Donor and hydrogen on one side, acceptor and lone pair on the other.
              if (x.hydrogen && y.lonePair)
                consider (x, ref, y, res);
              else if (y.hydrogen && x.lonePair)
                consider (y, res, x, ref);
            }

        // Most pairs keep no candidate: without a trace to write, their empty network is
        // not built.
        if (kept.empty () && !trace)
          {
            hbonds.clear ();
            return;
          }

        HBondFlowGraph &graph = sites.emptyNetwork ();
        buildNetwork (graph, kept);

        if (trace)
          gOut (4) << graph << std::endl;
        if (graph.size () > 2)
          {
            graph.preFlowPush (kSource, kSink);
            if (trace)
              gOut (4) << graph << std::endl;
            keepFlows (graph, hbonds, sum_flow);
            if (trace)
              gOut (4) << "Pairing annotation sum flow = " << sum_flow << std::endl;
            if (sum_flow >= kMinPairingFlow)
              addPairingLabels (sites);
          }
        else
          {
            if (trace)
              gOut (4) << "MaximumFlowGraph.size () = " << graph.size () << std::endl
                       << hbonds << std::endl;
            hbonds.clear ();
          }
      }
    catch (const IntLibException &ex)
      {
        gOut (3) << "An error occured during pairing annotation: " << ex << std::endl;
      }
  }

  void Relation::addPairingLabels (ResidueSitesCache &sites)
  {
    std::list<HBondFlow> hbf (hbonds.begin (), hbonds.end ());

    type_aspb |= pairing_mask;
    labels.insert (PropertyType::pPairing);
    if (sum_flow < kOneBondFlow)
      labels.insert (PropertyType::pOneHbond);

    // The six-membered rings as the stacking stage found them when both are whole; else
    // computed here, so that a missing atom is reported.
    const ResidueSites::Rings &resRings = _rings (sites, res);
    const ResidueSites::Rings &refRings = _rings (sites, ref);
    Vector3D resCenter, resNormal, refCenter, refNormal;
    if (resRings.state == ResidueSites::Rings::USABLE
        && refRings.state == ResidueSites::Rings::USABLE)
      {
        resCenter = resRings.center6;
        resNormal = resRings.normal6;
        refCenter = refRings.center6;
        refNormal = refRings.normal6;
      }
    else
      {
        resCenter = _pyrimidine_ring_center (*res);
        resNormal = _pyrimidine_ring_normal (*res, resCenter);
        refCenter = _pyrimidine_ring_center (*ref);
        refNormal = _pyrimidine_ring_normal (*ref, refCenter);
      }
    const PropertyType *bpo = refNormal.dot (resNormal) > 0
      ? PropertyType::pParallel : PropertyType::pAntiparallel;
    labels.insert (bpo);

    // Flow-weighted mean positions of the atoms of each side that take part in the bonds.
    Vector3D pa;
    Vector3D pb;
    for (const HBondFlow &f : hbonds)
      {
        if (f.hbond.getDonorResidue () == ref)
          {
            pa = pa + f.hbond.getHydrogen () * f.flow;
            pb = pb + f.hbond.getLonePair () * f.flow;
          }
        else
          {
            pa = pa + f.hbond.getLonePair () * f.flow;
            pb = pb + f.hbond.getHydrogen () * f.flow;
          }
      }
    pa = pa / sum_flow;
    pb = pb / sum_flow;
    refFace = getFace (ref, pa);
    resFace = getFace (res, pb);

    if (refFace != PropertyType::pNull && resFace != PropertyType::pNull)
      {
        pairedFaces.push_back (std::make_pair (refFace, resFace));
        unsigned int size_hint;
        if (sum_flow < kOneBondFlow)
          size_hint = 1;
        else if (sum_flow < kThreeBondFlow)
          size_hint = 2;
        else
          size_hint = 3;
        // The weakest bonds go first, down to the number the total flow stands for.
        hbf.sort ();
        while (hbf.size () > size_hint)
          hbf.pop_front ();
        const PropertyType *pp = translatePairing (ref, res, bpo, hbf, sum_flow, size_hint);
        if (pp != nullptr)
          labels.insert (pp);
      }

    // Cis or trans: the torsion about the line between the ring centres of the two
    // glycosidic bond directions, each carried to its ring centre.
    Vector3D pc = refCenter
      + (*ref->safeFind (AtomType::aC1p) - *ref->safeFind (AtomType::aPSY));
    Vector3D pd = resCenter
      + (*res->safeFind (AtomType::aC1p) - *res->safeFind (AtomType::aPSY));
    float t = refCenter.torsionAngle (pc, resCenter, pd);
    labels.insert (std::fabs (double (t)) < kHalfPi<double> ? PropertyType::pCis
                                                            : PropertyType::pTrans);
  }
}
