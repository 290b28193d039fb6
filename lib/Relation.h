// Relation: what the annotation found between two residues that touch, read from `ref` to
// `res`: the placement of res in ref's frame, the labels the analysis stages attached (in
// the property types' creation order, which is the order the report prints), the
// hydrogen bonds of the pairing stage with their flows, and the base faces that meet. It
// also drives the stages: annotate runs adjacency, stacking, pairing and base-to-backbone
// in that order. HBondFlow, a bond with the flow put through it, lives here too.
#ifndef RIBOZEN_RELATION_H
#define RIBOZEN_RELATION_H

#include <list>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Algo.h"
#include "CreationOrder.h"
#include "HBond.h"
#include "HomogeneousTransfo.h"
#include "PropertyType.h"
#include "ResId.h"
#include "ResidueSites.h"
#include "Vector3D.h"

namespace ribozen
{
  class Residue;
  class iBinstream;
  class oBinstream;

  // A candidate hydrogen bond with the flow that the maximum flow put through it (between 0
  // and the bond's value). Ordered by ascending flow; lists of them are sorted stably.
  struct HBondFlow
  {
    HBond hbond;
    float flow;

    HBondFlow () : hbond (0.0f), flow (0) {}
    HBondFlow (const HBond &hb, float fl) : hbond (hb), flow (fl) {}
    HBondFlow (const HBondFlow &other) = default;
    virtual ~HBondFlow () {}

    HBondFlow& operator= (const HBondFlow &other) = default;

    // The bond's text, a blank, then the flow in the stream's current format.
    virtual std::ostream& write (std::ostream &os) const;
    // The bond's record, then the flow. A bond naming an identifier that resMap lacks is
    // reported after the whole record, flow included, has been read.
    virtual iBinstream& read (iBinstream &is, const std::map<ResId, const Residue*> &resMap);
    virtual oBinstream& write (oBinstream &os) const;

    bool operator< (const HBondFlow &other) const { return flow < other.flow; }
  };

  class Relation
  {
  public:
    typedef std::set<const PropertyType*, less_created> LabelSet;
    typedef std::pair<const PropertyType*, const PropertyType*> FacePair;
    typedef std::map<ResId, const Residue*> ResidueMap;
    typedef std::set<const Residue*, less_deref<Residue> > ResidueSet;

    // Stage mask bits, also the bits of type_aspb that tell which stages found something.
    static const unsigned char adjacent_mask = 8;
    static const unsigned char stacking_mask = 4;
    static const unsigned char pairing_mask = 2;
    static const unsigned char backbone_mask = 1;
    static const unsigned char all_stages_mask =
      adjacent_mask | stacking_mask | pairing_mask | backbone_mask;

  protected:
    const Residue *ref;
    const Residue *res;
    // Maps coordinates in res's local frame into ref's local frame.
    HomogeneousTransfo tfo;
    // The linking phosphate's frame in ref's local frame; the identity when not computed.
    HomogeneousTransfo po4_tfo;
    const PropertyType *refFace;
    const PropertyType *resFace;
    LabelSet labels;
    unsigned char type_aspb;
    std::vector<HBondFlow> hbonds;
    float sum_flow;
    // (face of ref, face of res) for each base-to-base or base-to-backbone contact.
    std::vector<FacePair> pairedFaces;

    // Labelled reference points of the ideal bases, in each base's local frame; built on
    // the first face lookup.
    static std::vector<std::pair<Vector3D, const PropertyType*> > faces_A;
    static std::vector<std::pair<Vector3D, const PropertyType*> > faces_C;
    static std::vector<std::pair<Vector3D, const PropertyType*> > faces_G;
    static std::vector<std::pair<Vector3D, const PropertyType*> > faces_U;
    static std::vector<std::pair<Vector3D, const PropertyType*> > faces_T;
    static bool face_init;

  public:
    Relation ();
    // Both residues must be set: their referentials are read at once.
    Relation (const Residue *rA, const Residue *rB);
    Relation (const Relation &other) = default;

    virtual Relation* clone () const { return new Relation (*this); }
    virtual ~Relation ();

    // Text form: "{A12R:G -> A13R:U: adjacent_5p }"; nothing for a relation without residues.
    virtual std::ostream& write (std::ostream &os) const;

    // Binary record. The residues are stored as identifiers and resolved through resMap.
    // The whole record is read before anything is reported, and on any failure the relation
    // is left as it was: an identifier that resMap lacks raises NoSuchElementException, a
    // stream that fails within the record FatalIntLibException ("read failure, N to go.").
    virtual iBinstream& read (iBinstream &is, const ResidueMap &resMap);
    // Both residues, and those of every bond, must be set.
    virtual oBinstream& write (oBinstream &os) const;

    Relation& operator= (const Relation &other) = default;

    // Back to a freshly constructed relation for the pair org -> dest.
    void reset (const Residue *org, const Residue *dest);

    // Runs the stages selected by aspb (adjacency 8, stacking 4, pairing 2, base-to-backbone
    // 1), in that order, adding to what the relation holds; true when it has a label.
    bool annotate (unsigned char aspb);
    // The same, with the residues' atom lists kept in sites (a model's annotation keeps
    // them for all its relations; the residues must not change meanwhile).
    bool annotate (unsigned char aspb, ResidueSitesCache &sites);

    void areAdjacent ();
    void areStacked ();
    void arePaired ();
    void areHBonded ();

    bool isAdjacent () const { return (type_aspb & adjacent_mask) != 0; }
    bool isStacking () const { return (type_aspb & stacking_mask) != 0; }
    bool isPairing () const { return (type_aspb & pairing_mask) != 0; }

    // Whether some label is t or a more special kind of t.
    bool is (const PropertyType *t) const;
    // Whether t itself is a label.
    bool has (const PropertyType *t) const { return labels.find (t) != labels.end (); }
    bool empty () const { return labels.empty (); }

    const Residue* getRef () const { return ref; }
    const Residue* getRes () const { return res; }
    const PropertyType* getRefFace () const { return refFace; }
    const PropertyType* getResFace () const { return resFace; }
    const LabelSet& getLabels () const { return labels; }
    unsigned char getAnnotationType () const { return type_aspb; }
    const HomogeneousTransfo& getTransfo () const { return tfo; }
    const HomogeneousTransfo& getPhosphateTransfo () const { return po4_tfo; }
    const std::vector<HBondFlow>& getHBondFlows () const { return hbonds; }
    float getFlowSum () const { return sum_flow; }
    const std::vector<FacePair>& getPairedFaces () const { return pairedFaces; }

    // Makes the relation read from res to ref.
    Relation& invert ();

    // Moves ref, res and the bonds' residues onto the residues of resSet with the same
    // identifiers. All targets are found before anything changes: on failure
    // (NoSuchElementException) the relation is unchanged.
    void reassignResiduePointers (const ResidueSet &resSet);
    // The same onto the two given residues, which must equal ref and res (identifier and
    // type).
    void reassignResiduePointers (const Residue *target_ref, const Residue *target_res);

    // The stage mask named by the letters A, S, P, B (any case); IntLibException on any
    // other character.
    static unsigned char parseAnnotationMask (const std::string &mask_str);

    // A relation made of given faces and labels, with no geometry; owned by the caller.
    static Relation* createSymbolic (const Residue *res1, const Residue *res2,
                                     const PropertyType *face1, const PropertyType *face2,
                                     const LabelSet &props);

    // The labels that one stage alone finds for the pair ra -> rb.
    static LabelSet areAdjacent (const Residue *ra, const Residue *rb);
    static LabelSet areStacked (const Residue *ra, const Residue *rb);
    static LabelSet areHBonded (const Residue *ra, const Residue *rb);
    // The last two arguments are not used.
    static LabelSet arePaired (const Residue *ra, const Residue *rb,
                               const PropertyType *pta, const PropertyType *ptb);

  protected:
    // Stacking geometry of base rings.
    const PropertyType* _ring_stacking (const Vector3D &centerA, const Vector3D &normalA,
                                        const Vector3D &centerB, const Vector3D &normalB);
    static Vector3D _pyrimidine_ring_center (const Residue &r);
    static Vector3D _imidazole_ring_center (const Residue &r);
    static Vector3D _pyrimidine_ring_normal (const Residue &r, const Vector3D &center);
    static Vector3D _imidazole_ring_normal (const Residue &r, const Vector3D &center);

    // Base faces: the label of the face of r nearest to p (global coordinates).
    static const PropertyType* getFace (const Residue *r, const Vector3D &p);
    static void init ();

    // The name of the largest base-pair pattern that the selected bonds realise, or null.
    static const PropertyType* translatePairing (const Residue *ra, const Residue *rb,
                                                 const PropertyType *bpo,
                                                 std::list<HBondFlow> &hbf,
                                                 float total_flow, unsigned int size_hint);

  private:
    // The stacking, pairing and base-to-backbone stages on the atom lists of sites.
    void _areStacked (ResidueSitesCache &sites);
    void _arePaired (ResidueSitesCache &sites);
    void _areHBonded (ResidueSitesCache &sites);
    // The ring geometry of r, computed on the first request.
    static const ResidueSites::Rings& _rings (ResidueSitesCache &sites, const Residue *r);
    // The stacking label of two bases' rings, if any.
    void _stackRings (const ResidueSites::Rings &a, const ResidueSites::Rings &b);
    // The labels of a pairing strong enough, with the ring geometry kept in sites.
    void addPairingLabels (ResidueSitesCache &sites);
    void _reassignResiduePointers (const Residue *target_ref, const Residue *target_res);
  };

  std::ostream& operator<< (std::ostream &os, const Relation &r);
  // The pointer is not tested.
  std::ostream& operator<< (std::ostream &os, const Relation *r);
  std::ostream& operator<< (std::ostream &os, const HBondFlow &hbf);
}

#endif
