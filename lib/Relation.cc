// Relation: the record of a residue pair (construction, copying, reversal, predicates, text
// form), the stage driver and the small static helpers; the binary records of relations and
// flows and the moves onto copied residues.
#include "Relation.h"

#include <cstdint>

#include "Binstream.h"
#include "CountedRecords.h"
#include "Exception.h"
#include "Residue.h"
#include "ResidueSites.h"
#include "ResidueType.h"

namespace ribozen
{
  // HBondFlow -------------------------------------------------------------------------

  std::ostream& HBondFlow::write (std::ostream &os) const
  {
    // The text form is the bond's own text form, one space, then the flow value.
    return os << hbond << " " << flow;
  }

  // The binary form is the bond's record followed by the flow, the same order that read consumes.
  oBinstream& HBondFlow::write (oBinstream &os) const
  {
    hbond.write (os);
    return os << flow;
  }

  // Builds the bond's residue pointers from resMap by identifier. When the bond names a residue
  // missing from the map, the flow is still read before the exception goes on.
  iBinstream& HBondFlow::read (iBinstream &is, const std::map<ResId, const Residue*> &resMap)
  {
    try
      {
        // Throws NoSuchElementException when the bond names a residue that resMap lacks.
        hbond.read (is, resMap);
      }
    catch (const NoSuchElementException &)
      {
        // Finish the record so that the caller stays in step with the stream.
        is >> flow;
        // Rethrows the same exception after the flow has been consumed, so the next record starts
        // at the right byte.
        throw;
      }
    return is >> flow;
  }

  // Prints the same text as write, for use in stream chains.
  std::ostream& operator<< (std::ostream &os, const HBondFlow &hbf)
  {
    return hbf.write (os);
  }

  // Construction, copying ---------------------------------------------------------------

  Relation::Relation ()
    : ref (nullptr), res (nullptr),
      refFace (PropertyType::pNull), resFace (PropertyType::pNull),
      type_aspb (0), sum_flow (0)
  { }

  // Both residues must be non-null: reset dereferences both to take their frames.
  Relation::Relation (const Residue *rA, const Residue *rB)
    : ref (nullptr), res (nullptr),
      refFace (PropertyType::pNull), resFace (PropertyType::pNull),
      type_aspb (0), sum_flow (0)
  {
    // Computes the frame transform and leaves every annotation result empty, ready for the stages.
    reset (rA, rB);
  }

  Relation::~Relation ()
  { }

  // Restarts the relation on a new pair and discards all earlier labels, bonds, faces and flow.
  // The transform tfo is ref's frame inverted times res's frame, which places res in ref's
  // coordinates.
  void Relation::reset (const Residue *org, const Residue *dest)
  {
    ref = org;
    res = dest;
    // res is asked first: a residue without a frame says so on gOut.
    HomogeneousTransfo resFrame = res->getReferential ();
    tfo = ref->getReferential ().invert () * resFrame;
    // The phosphate frame starts as identity; tfo holds the pair's geometry.
    po4_tfo.setIdentity ();
    refFace = PropertyType::pNull;
    resFace = PropertyType::pNull;
    labels.clear ();
    type_aspb = 0;
    hbonds.clear ();
    sum_flow = 0;
    pairedFaces.clear ();
  }

  // Analysis ----------------------------------------------------------------------------

  bool Relation::annotate (unsigned char aspb)
  {
    // A cache used for this one call only. The other overload lets a caller keep one cache across
    // many relations.
    ResidueSitesCache sites;
    return annotate (aspb, sites);
  }

  // Runs only the stages whose bit is set in aspb, in a fixed order: adjacency, stacking, pairing,
  // then backbone H-bonds. For example, parseAnnotationMask ("sp") runs only _areStacked and
  // _arePaired, and a mask of 0 runs nothing. Returns whether the relation is non-empty
  // afterwards.
  bool Relation::annotate (unsigned char aspb, ResidueSitesCache &sites)
  {
    if ((aspb & adjacent_mask) != 0)
      areAdjacent ();
    if ((aspb & stacking_mask) != 0)
      _areStacked (sites);
    if ((aspb & pairing_mask) != 0)
      _arePaired (sites);
    if ((aspb & backbone_mask) != 0)
      _areHBonded (sites);
    return !empty ();
  }

  // Builds a throwaway relation from ra to rb, runs one stage and keeps only its labels. Both
  // residues must be non-null, as in the constructor. The sibling helpers below follow the same
  // pattern.
  Relation::LabelSet Relation::areAdjacent (const Residue *ra, const Residue *rb)
  {
    Relation r (ra, rb);
    r.areAdjacent ();
    return r.labels;
  }

  Relation::LabelSet Relation::areStacked (const Residue *ra, const Residue *rb)
  {
    Relation r (ra, rb);
    r.areStacked ();
    return r.labels;
  }

  Relation::LabelSet Relation::areHBonded (const Residue *ra, const Residue *rb)
  {
    Relation r (ra, rb);
    r.areHBonded ();
    return r.labels;
  }

  // The two face arguments are unused; pairing is computed from the residues alone.
  Relation::LabelSet Relation::arePaired (const Residue *ra, const Residue *rb,
                                          const PropertyType *, const PropertyType *)
  {
    Relation r (ra, rb);
    r.arePaired ();
    return r.labels;
  }

  // Predicates, reversal ----------------------------------------------------------------

  bool Relation::is (const PropertyType *t) const
  {
    // True when any label is of t's class. For example, a relation labelled with pUpward answers
    // is(pStack) and is(pStraight) as true. An empty label set gives false.
    for (LabelSet::const_iterator it = labels.begin (); it != labels.end (); ++it)
      if ((*it)->is (t))
        return true;
    return false;
  }

  // Turns the relation into the one from res to ref. Labels with a direction are swapped through
  // PropertyType::invert, for example pUpward becomes pDownward and pAdjacent5p becomes
  // pAdjacent3p, and each face pair is swapped too. Calling it twice gives back the first labels.
  Relation& Relation::invert ()
  {
    std::swap (ref, res);
    std::swap (refFace, resFace);
    tfo = tfo.invert ();
    // The phosphate frame was given in the old ref's frame; bring it into the new one's.
    if (isAdjacent ())
      po4_tfo = tfo * po4_tfo;

    // The inverted labels go into a new set, because a swapped label may take another place in the
    // set's order.
    LabelSet inverted;
    for (LabelSet::const_iterator it = labels.begin (); it != labels.end (); ++it)
      inverted.insert (PropertyType::invert (*it));
    labels.swap (inverted);

    for (std::vector<FacePair>::iterator it = pairedFaces.begin (); it != pairedFaces.end (); ++it)
      std::swap (it->first, it->second);
    return *this;
  }

  // Text form ---------------------------------------------------------------------------

  std::ostream& Relation::write (std::ostream &os) const
  {
    // A relation without both residues prints nothing, not even the braces.
    if (ref == nullptr || res == nullptr)
      return os;
    os << "{" << ref->getResId () << ref->getType () << " -> "
       << res->getResId () << res->getType () << ": ";
    for (LabelSet::const_iterator it = labels.begin (); it != labels.end (); ++it)
      os << *it << " ";
    // Face pairs are printed only for a relation with a pairing label.
    if (is (PropertyType::pPairing))
      for (std::vector<FacePair>::const_iterator it = pairedFaces.begin ();
           it != pairedFaces.end (); ++it)
        os << it->first << "/" << it->second << " ";
    return os << "}";
  }

  std::ostream& operator<< (std::ostream &os, const Relation &r)
  {
    return r.write (os);
  }

  std::ostream& operator<< (std::ostream &os, const Relation *r)
  {
    return r->write (os);
  }

  // Static helpers ----------------------------------------------------------------------

  unsigned char Relation::parseAnnotationMask (const std::string &mask_str)
  {
    // Letters are case-insensitive, and a repeated letter does not change the result. For example,
    // "aSs" gives adjacent_mask | stacking_mask. An empty string gives 0, and any other character,
    // a space included, raises.
    unsigned char mask = 0;
    for (std::string::const_iterator it = mask_str.begin (); it != mask_str.end (); ++it)
      switch (*it)
        {
        case 'A': case 'a': mask |= adjacent_mask; break;
        case 'S': case 's': mask |= stacking_mask; break;
        case 'P': case 'p': mask |= pairing_mask; break;
        case 'B': case 'b': mask |= backbone_mask; break;
        default:
          {
            raise<IntLibException> ("lib/Relation", __LINE__, "invalid mask '", *it,
                                    "' in annotation mask string \"", mask_str, "\"");
          }
        }
    return mask;
  }

  // Builds a relation from given labels, with no geometry computed: tfo and po4_tfo keep their
  // default values. The caller receives the new object.
  Relation* Relation::createSymbolic (const Residue *res1, const Residue *res2,
                                      const PropertyType *face1, const PropertyType *face2,
                                      const LabelSet &props)
  {
    Relation *r = new Relation ();
    r->ref = res1;
    r->res = res2;
    r->refFace = face1;
    r->resFace = face2;
    r->labels = props;
    // Only the first face decides the pairing bit; pairing labels themselves set no bit.
    if (face1 != PropertyType::pNull)
      r->type_aspb |= pairing_mask;
    // Adjacency is checked first, so a label that answers both isAdjacent and isStack adds only
    // the adjacency bit.
    for (LabelSet::const_iterator it = props.begin (); it != props.end (); ++it)
      if ((*it)->isAdjacent ())
        r->type_aspb |= adjacent_mask;
      else if ((*it)->isStack ())
        r->type_aspb |= stacking_mask;
    return r;
  }

  // Binary records ----------------------------------------------------------------------

  namespace
  {
    // Raises NullPointerException and reports the caller's line, so the message points at the
    // member that failed.
    void requireResidue (const Residue *r, int line)
    {
      if (r == nullptr)
        raise<NullPointerException> ("lib/Relation", line, "Residue not set in Relation");
    }

    // A record cut short within its last fields, after the counted lists.
    void requireGood (const iBinstream &is, int line)
    {
      // Checked once after the counted lists, so a stream that failed while reading the last
      // fields raises instead of leaving half a record.
      if (!is.good ())
        raise<FatalIntLibException> ("lib/Relation", line, "read failure, ", 0u, " to go.");
    }

    // The items of the counted lists of a relation record, for readCountedRecords.
    struct FacePairRecord
    {
      // The two faces of one pair, read in the order that write emits them.
      Relation::FacePair faces;
    };

    iBinstream& operator>> (iBinstream &is, FacePairRecord &rec)
    {
      return is >> rec.faces.first >> rec.faces.second;
    }

    // A flow whose bond names a residue that the map lacks is still read to its end; the
    // first such failure is kept for when the whole relation record has been read.
    struct FlowRecord
    {
      // A reference to the caller's map, which must outlive the record.
      const Relation::ResidueMap &resMap;
      HBondFlow flow;
      bool missing;
      // A copy of the first failure; later failures in the same list only keep missing true.
      NoSuchElementException firstMissing;

      FlowRecord (const Relation::ResidueMap &m) : resMap (m), missing (false) {}
    };

    iBinstream& operator>> (iBinstream &is, FlowRecord &rec)
    {
      // Cleared before each item, so a failed read does not leave fields from the previous flow.
      rec.flow = HBondFlow ();
      try
        {
          rec.flow.read (is, rec.resMap);
        }
      catch (const NoSuchElementException &ex)
        {
          if (!rec.missing)
            rec.firstMissing = ex;
          rec.missing = true;
        }
      // Swallows the lookup failure so readCountedRecords keeps reading the remaining items.
      return is;
    }

    // Points found at the map entry for id, or raises NoSuchElementException naming it.
    void requireId (const Relation::ResidueMap &resMap, const ResId &id,
                    Relation::ResidueMap::const_iterator &found, int line)
    {
      found = resMap.find (id);
      if (found == resMap.end ())
        raise<NoSuchElementException> ("lib/Relation", line, "cannot find residue id ", id);
    }
  }

  // Field order: both identifiers, the two transforms, the two faces, then the label count and
  // labels, type_aspb, the bond count and bonds, sum_flow, and the face-pair count and pairs. read
  // must consume exactly this order. Counts are written as 64-bit values, and an unset residue
  // raises before anything is written.
  oBinstream& Relation::write (oBinstream &os) const
  {
    requireResidue (ref, __LINE__);
    requireResidue (res, __LINE__);
    os << ref->getResId () << res->getResId ();
    os << tfo << po4_tfo;
    os << refFace << resFace;
    os << static_cast<std::uint64_t> (labels.size ());
    for (LabelSet::const_iterator it = labels.begin (); it != labels.end (); ++it)
      os << *it;
    os << type_aspb;
    os << static_cast<std::uint64_t> (hbonds.size ());
    for (std::vector<HBondFlow>::const_iterator it = hbonds.begin (); it != hbonds.end (); ++it)
      it->write (os);
    os << sum_flow;
    os << static_cast<std::uint64_t> (pairedFaces.size ());
    for (std::vector<FacePair>::const_iterator it = pairedFaces.begin ();
         it != pairedFaces.end (); ++it)
      os << it->first << it->second;
    return os;
  }

  // Mirrors write field for field. An unknown identifier or a missing bond residue raises only
  // after the whole record has been consumed, so the stream stays aligned with the next record. On
  // any exception this relation keeps its old contents.
  iBinstream& Relation::read (iBinstream &is, const ResidueMap &resMap)
  {
    // Everything goes into a scratch relation first; this one changes only once the whole
    // record has been read and every identifier resolved.
    Relation rec;
    ResId refId, resId;
    std::uint64_t count = 0;

    is >> refId >> resId;
    is >> rec.tfo >> rec.po4_tfo;
    is >> rec.refFace >> rec.resFace;

    // The counts are outside input: each list grows only with the items actually read.
    is >> count;
    // A buffer that readCountedRecords fills with one label per item before the lambda stores it.
    const PropertyType *label = nullptr;
    readCountedRecords (is, count, label,
                        [&rec] (const PropertyType *l) { rec.labels.insert (l); },
                        "lib/Relation", __LINE__);

    is >> rec.type_aspb;

    is >> count;
    FlowRecord flow (resMap);
    readCountedRecords (is, count, flow,
                        [&rec] (const FlowRecord &f) { rec.hbonds.push_back (f.flow); },
                        "lib/Relation", __LINE__);

    is >> rec.sum_flow;

    is >> count;
    FacePairRecord facePair;
    readCountedRecords (is, count, facePair,
                        [&rec] (const FacePairRecord &f) { rec.pairedFaces.push_back (f.faces); },
                        "lib/Relation", __LINE__);

    requireGood (is, __LINE__);

    // Identifiers are resolved only after the whole record has been read, so a lookup failure
    // cannot stop the reading midway.
    ResidueMap::const_iterator found;
    requireId (resMap, refId, found, __LINE__);
    rec.ref = found->second;
    requireId (resMap, resId, found, __LINE__);
    rec.res = found->second;
    // Raised last, after the end residues are resolved, so a bad end identifier takes precedence
    // over a missing bond residue.
    if (flow.missing)
      throw flow.firstMissing;

    *this = rec;
    return is;
  }

  // Moves onto copied residues ----------------------------------------------------------

  void Relation::reassignResiduePointers (const ResidueSet &resSet)
  {
    // Finds the members of resSet that compare equal to ref and res under the set's ordering.
    // Raises when either one is absent.
    requireResidue (ref, __LINE__);
    requireResidue (res, __LINE__);
    ResidueSet::const_iterator itRef = resSet.find (ref);
    if (itRef == resSet.end ())
      raise<NoSuchElementException> ("lib/Relation", __LINE__, "Relation's 'ref' residue ", *ref,
                                     " not found in reassign target set.");
    ResidueSet::const_iterator itRes = resSet.find (res);
    if (itRes == resSet.end ())
      raise<NoSuchElementException> ("lib/Relation", __LINE__, "Relation's 'res' residue ", *res,
                                     " not found in reassign target set.");
    _reassignResiduePointers (*itRef, *itRes);
  }

  // The targets must compare equal to the current residues; they are typically their copies.
  void Relation::reassignResiduePointers (const Residue *target_ref, const Residue *target_res)
  {
    requireResidue (ref, __LINE__);
    requireResidue (res, __LINE__);
    requireResidue (target_ref, __LINE__);
    requireResidue (target_res, __LINE__);
    // A mismatch on either end raises before anything changes.
    if (*target_ref != *ref)
      raise<NoSuchElementException> ("lib/Relation", __LINE__, "Relation's 'ref' residue ", *ref,
                                     " mismatched to target ", *target_ref);
    if (*target_res != *res)
      raise<NoSuchElementException> ("lib/Relation", __LINE__, "Relation's 'res' residue ", *res,
                                     " mismatched to target ", *target_res);
    _reassignResiduePointers (target_ref, target_res);
  }

  // Points the ends and every bond at the targets. If a bond's move raises, ref, res and hbonds
  // all stay as they were, because the swap comes last.
  void Relation::_reassignResiduePointers (const Residue *target_ref, const Residue *target_res)
  {
    // When both targets share an identifier the set keeps target_ref.
    ResidueSet targets;
    targets.insert (target_ref);
    targets.insert (target_res);

    // The bonds are moved on a copy, so that a bond whose residue is not among the targets
    // leaves the relation as it was.
    std::vector<HBondFlow> moved (hbonds);
    for (std::vector<HBondFlow>::iterator it = moved.begin (); it != moved.end (); ++it)
      it->hbond.reassignResiduePointers (targets);

    // The ends change only after every bond has moved, so a failure cannot leave ends and bonds
    // pointing into different residue sets.
    ref = target_ref;
    res = target_res;
    hbonds.swap (moved);
  }
}
