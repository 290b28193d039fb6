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
#include <map>
#include <ostream>
#include <vector>

#include "AtomSet.h"
#include "AtomType.h"
#include "Exception.h"
#include "MaximumFlowGraph.h"
#include "Messagestream.h"
#include "Residue.h"
#include "stlio.h"

namespace ribozen
{
  namespace
  {
    typedef MaximumFlowGraph<unsigned int, HBond, float> HBondFlowGraph;

    // A hydrogen or lone pair hangs on a heavy atom of its residue closer than this.
    const float kBoundDistance = 1.7f;
    // Candidates at or below this probability stay out of the network.
    const double kMinBondValue = 0.01;
    // Total flows: a pairing from 0.8, one bond below 1.5, three bonds from 2.1.
    const float kMinPairingFlow = 0.8f;
    const float kOneBondFlow = 1.5f;
    const float kThreeBondFlow = 2.1f;
    const double kHalfPi = 1.5707963267948966;

    const unsigned int kSource = 0;
    const unsigned int kSink = 1;

    // A residue's hydrogens and lone pairs (at) with the heavy atom each hangs on (heavy),
    // heavy atom first in atom order: an atom close to two heavy atoms is listed twice.
    void boundAtoms (const Residue *r, const AtomSet &filter,
                     std::vector<Residue::const_iterator> &at,
                     std::vector<Residue::const_iterator> &heavy)
    {
      // The filtered atoms are listed once, as plain iterators on the same entries: a
      // filtered iterator owns a copy of its filter, and copying or restarting one per atom
      // made this search the costliest step of the pairing.
      std::vector<Residue::const_iterator> atoms;
      std::vector<const Atom *> coords;
      const Residue::const_iterator end = r->end ();
      for (Residue::const_iterator i = r->begin (filter); i != end; ++i)
        {
          atoms.push_back (r->find (i->getType ()));
          coords.push_back (&*i);
        }

      for (std::size_t i = 0; i < atoms.size (); ++i)
        {
          const AtomType *ti = coords[i]->getType ();
          if (!ti->isCarbon () && !ti->isNitrogen () && !ti->isOxygen ())
            continue;
          for (std::size_t j = 0; j < atoms.size (); ++j)
            {
              const AtomType *tj = coords[j]->getType ();
              if ((tj->isHydrogen () || tj->isLonePair ())
                  && coords[i]->distance (*coords[j]) < kBoundDistance)
                {
                  at.push_back (atoms[j]);
                  heavy.push_back (atoms[i]);
                }
            }
        }
    }

    // The network's vertex of an atom, created on first use with its unit-capacity edge from
    // the source (a hydrogen) or to the sink (a lone pair).
    unsigned int vertexOf (HBondFlowGraph &graph,
                           std::map<Residue::const_iterator, unsigned int> &atomToInt,
                           unsigned int &node, const Residue::const_iterator &atom,
                           bool hydrogen)
    {
      std::map<Residue::const_iterator, unsigned int>::const_iterator it = atomToInt.find (atom);
      if (it != atomToInt.end ())
        return it->second;
      const HBond fake (1.0f);
      unsigned int v = node++;
      atomToInt.insert (std::make_pair (atom, v));
      graph.insert (v, 1.0f);
      if (hydrogen)
        graph.internalConnect (kSource, v, fake, 0.0f);
      else
        graph.internalConnect (v, kSink, fake, 0.0f);
      return v;
    }

    void addBond (HBondFlowGraph &graph,
                  std::map<Residue::const_iterator, unsigned int> &atomToInt, unsigned int &node,
                  const HBond &h, const Residue::const_iterator &hydrogen,
                  const Residue::const_iterator &lonepair)
    {
      unsigned int hv = vertexOf (graph, atomToInt, node, hydrogen, true);
      unsigned int lv = vertexOf (graph, atomToInt, node, lonepair, false);
      // A pair met again (an atom listed twice) keeps its first bond.
      graph.internalConnect (hv, lv, h, 0.0f);
    }
  }

  void Relation::arePaired ()
  {
    // The base atoms, without the second and third methyl hydrogens: a methyl group
    // donates once.
    const AtomSetAnd da (new AtomSetSideChain (),
                         new AtomSetNot (new AtomSetOr (new AtomSetAtom (AtomType::a2H5M),
                                                        new AtomSetAtom (AtomType::a3H5M))));

    try
      {
        HBondFlowGraph graph;
        std::map<Residue::const_iterator, unsigned int> atomToInt;
        graph.insert (kSource, 1.0f);
        graph.insert (kSink, 1.0f);
        unsigned int node = 2;

        std::vector<Residue::const_iterator> ref_at, refn_at, res_at, resn_at;
        boundAtoms (ref, da, ref_at, refn_at);
        boundAtoms (res, da, res_at, resn_at);

        for (std::size_t x = 0; x < ref_at.size (); ++x)
          {
            const Residue::const_iterator &i = ref_at[x];
            const Residue::const_iterator &j = refn_at[x];
            for (std::size_t y = 0; y < res_at.size (); ++y)
              {
                const Residue::const_iterator &k = res_at[y];
                const Residue::const_iterator &l = resn_at[y];
                if (i->getType ()->isHydrogen () && k->getType ()->isLonePair ())
                  {
                    HBond h (j->getType (), i->getType (), l->getType (), k->getType ());
                    h.evalStatistically (ref, res);
                    if (gOut.shows (4))
                      gOut (4) << h << std::endl;
                    if (double (h.getValue ()) > kMinBondValue)
                      addBond (graph, atomToInt, node, h, i, k);
                  }
                else if (k->getType ()->isHydrogen () && i->getType ()->isLonePair ())
                  {
                    HBond h (l->getType (), k->getType (), j->getType (), i->getType ());
                    h.evalStatistically (res, ref);
                    if (gOut.shows (4))
                      gOut (4) << h << std::endl;
                    if (double (h.getValue ()) > kMinBondValue)
                      addBond (graph, atomToInt, node, h, k, i);
                  }
              }
          }

        // The traces of every candidate bond and of the network cost more than the analysis
        // itself when they are not shown.
        if (gOut.shows (4))
          gOut (4) << graph << std::endl;
        if (graph.size () > 2)
          {
            graph.preFlowPush (kSource, kSink);
            if (gOut.shows (4))
              gOut (4) << graph << std::endl;
            for (unsigned int e = 0; e < graph.edgeSize (); ++e)
              {
                const HBond &hb = graph.internalGetEdge (e);
                if (hb.getDonorType () == nullptr)
                  continue;
                float flow = graph.internalGetEdgeWeight (e);
                sum_flow += flow;
                hbonds.push_back (HBondFlow (hb, flow));
              }
            gOut (4) << "Pairing annotation sum flow = " << sum_flow << std::endl;
            if (sum_flow >= kMinPairingFlow)
              addPairingLabels ();
          }
        else
          {
            gOut (4) << "MaximumFlowGraph.size () = " << graph.size () << std::endl
                     << hbonds << std::endl;
            hbonds.clear ();
          }
      }
    catch (IntLibException &ex)
      {
        gOut (3) << "An error occured during pairing annotation: " << ex << std::endl;
      }
  }

  void Relation::addPairingLabels ()
  {
    std::list<HBondFlow> hbf (hbonds.begin (), hbonds.end ());

    type_aspb |= pairing_mask;
    labels.insert (PropertyType::pPairing);
    if (sum_flow < kOneBondFlow)
      labels.insert (PropertyType::pOneHbond);

    Vector3D resCenter = _pyrimidine_ring_center (*res);
    Vector3D resNormal = _pyrimidine_ring_normal (*res, resCenter);
    Vector3D refCenter = _pyrimidine_ring_center (*ref);
    Vector3D refNormal = _pyrimidine_ring_normal (*ref, refCenter);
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
    Vector3D refpyr = _pyrimidine_ring_center (*ref);
    Vector3D respyr = _pyrimidine_ring_center (*res);
    Vector3D pc = refpyr + (*ref->safeFind (AtomType::aC1p) - *ref->safeFind (AtomType::aPSY));
    Vector3D pd = respyr + (*res->safeFind (AtomType::aC1p) - *res->safeFind (AtomType::aPSY));
    float t = refpyr.torsionAngle (pc, respyr, pd);
    labels.insert (std::fabs (double (t)) < kHalfPi ? PropertyType::pCis : PropertyType::pTrans);
  }
}
