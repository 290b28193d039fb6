// The built-in residue kinds, in registration order (which is also their creation order),
// with the static pointers that name them. Generated once from the reference list of
// built-in kinds and kept apart from the registry's logic.
#include "ResidueType.h"

#include <iterator>
#include "ResidueTypeStore.h"

namespace ribozen
{
  // Constant-initialized to null, so each of these reads as null before any dynamic initializer
  // runs, whatever order the translation units start in. rResidue is a plain ResidueType, whose
  // describe accepts any non-null kind.
  const ResidueType *ResidueType::rResidue = nullptr;
  const ResidueType *ResidueType::rNull = nullptr;
  // Unknown is also the class of each kind get creates and of each twin, so rUnknown->describe
  // accepts all of them.
  const ResidueType *ResidueType::rUnknown = nullptr;
  // Each nucleobase comes as a plain, an RNA and a DNA kind. A is a base of RA, DA and the Amber
  // terminal classes of adenine, so rA->describe (rRA) and rA->describe (rDA) are both true.
  const ResidueType *ResidueType::rA = nullptr;
  const ResidueType *ResidueType::rRA = nullptr;
  const ResidueType *ResidueType::rDA = nullptr;
  const ResidueType *ResidueType::rC = nullptr;
  const ResidueType *ResidueType::rRC = nullptr;
  const ResidueType *ResidueType::rDC = nullptr;
  const ResidueType *ResidueType::rG = nullptr;
  const ResidueType *ResidueType::rRG = nullptr;
  const ResidueType *ResidueType::rDG = nullptr;
  // Thymine has no RNA row and uracil no DNA row, so get ("R:T") makes a new Unknown.
  const ResidueType *ResidueType::rT = nullptr;
  const ResidueType *ResidueType::rDT = nullptr;
  const ResidueType *ResidueType::rU = nullptr;
  const ResidueType *ResidueType::rRU = nullptr;
  // Two-letter IUPAC codes: K covers G and T/U, M covers A and C, S covers C and G, and W covers A
  // and T/U. This matches which base classes derive from each.
  const ResidueType *ResidueType::rK = nullptr;
  const ResidueType *ResidueType::rRK = nullptr;
  const ResidueType *ResidueType::rDK = nullptr;
  const ResidueType *ResidueType::rM = nullptr;
  const ResidueType *ResidueType::rRM = nullptr;
  const ResidueType *ResidueType::rDM = nullptr;
  const ResidueType *ResidueType::rS = nullptr;
  const ResidueType *ResidueType::rRS = nullptr;
  const ResidueType *ResidueType::rDS = nullptr;
  const ResidueType *ResidueType::rW = nullptr;
  const ResidueType *ResidueType::rRW = nullptr;
  const ResidueType *ResidueType::rDW = nullptr;
  // Keys N:Y and N:R. Pyrimidine derives from B and H, and Purine from D and V, so rD->describe
  // (rPurine) is true.
  const ResidueType *ResidueType::rPyrimidine = nullptr;
  const ResidueType *ResidueType::rRPyrimidine = nullptr;
  const ResidueType *ResidueType::rDPyrimidine = nullptr;
  const ResidueType *ResidueType::rPurine = nullptr;
  const ResidueType *ResidueType::rRPurine = nullptr;
  const ResidueType *ResidueType::rDPurine = nullptr;
  // Three-letter IUPAC codes meaning not A, not C, not G and not T/U. Each of B, D, H and V
  // derives from N.
  const ResidueType *ResidueType::rB = nullptr;
  const ResidueType *ResidueType::rRB = nullptr;
  const ResidueType *ResidueType::rDB = nullptr;
  const ResidueType *ResidueType::rD = nullptr;
  const ResidueType *ResidueType::rRD = nullptr;
  const ResidueType *ResidueType::rDD = nullptr;
  const ResidueType *ResidueType::rH = nullptr;
  const ResidueType *ResidueType::rRH = nullptr;
  const ResidueType *ResidueType::rDH = nullptr;
  const ResidueType *ResidueType::rV = nullptr;
  const ResidueType *ResidueType::rRV = nullptr;
  const ResidueType *ResidueType::rDV = nullptr;
  // N:N, R:N and D:N are objects of the NucleicAcid, RNA and DNA classes, not of N, RN or DN,
  // which no row creates. So rRNA->describe accepts the RPhosphate and RRibose kinds as well as
  // the RNA bases.
  const ResidueType *ResidueType::rNucleicAcid = nullptr;
  const ResidueType *ResidueType::rRNA = nullptr;
  const ResidueType *ResidueType::rDNA = nullptr;
  // RPhosphate and DPhosphate derive from Phosphate plus RNA or DNA. So rPhosphate->describe
  // (rDPhosphate) is true, and so is rDPhosphate->isDNA ().
  const ResidueType *ResidueType::rPhosphate = nullptr;
  const ResidueType *ResidueType::rRPhosphate = nullptr;
  const ResidueType *ResidueType::rDPhosphate = nullptr;
  // Ribose5, Ribose3 and Ribose53 all derive from Ribose, so rRibose->describe accepts each row
  // from N:RIB to D:RIB53. No table class derives from RRibose5, so rRRibose5 accepts only its own
  // class.
  const ResidueType *ResidueType::rRibose = nullptr;
  const ResidueType *ResidueType::rRRibose = nullptr;
  const ResidueType *ResidueType::rRRibose5 = nullptr;
  const ResidueType *ResidueType::rRRibose3 = nullptr;
  const ResidueType *ResidueType::rRRibose53 = nullptr;
  const ResidueType *ResidueType::rDRibose = nullptr;
  const ResidueType *ResidueType::rDRibose5 = nullptr;
  const ResidueType *ResidueType::rDRibose3 = nullptr;
  const ResidueType *ResidueType::rDRibose53 = nullptr;
  // Each of the twenty standard amino acids derives directly from AminoAcid. So isAminoAcid is
  // true for all, and no two of these twenty describe each other.
  const ResidueType *ResidueType::rALA = nullptr;
  const ResidueType *ResidueType::rARG = nullptr;
  const ResidueType *ResidueType::rASN = nullptr;
  const ResidueType *ResidueType::rASP = nullptr;
  const ResidueType *ResidueType::rCYS = nullptr;
  const ResidueType *ResidueType::rGLN = nullptr;
  const ResidueType *ResidueType::rGLU = nullptr;
  const ResidueType *ResidueType::rGLY = nullptr;
  const ResidueType *ResidueType::rHIS = nullptr;
  const ResidueType *ResidueType::rILE = nullptr;
  const ResidueType *ResidueType::rLEU = nullptr;
  const ResidueType *ResidueType::rLYS = nullptr;
  const ResidueType *ResidueType::rMET = nullptr;
  const ResidueType *ResidueType::rPHE = nullptr;
  const ResidueType *ResidueType::rPRO = nullptr;
  const ResidueType *ResidueType::rSER = nullptr;
  const ResidueType *ResidueType::rTHR = nullptr;
  const ResidueType *ResidueType::rTRP = nullptr;
  const ResidueType *ResidueType::rTYR = nullptr;
  const ResidueType *ResidueType::rVAL = nullptr;
  // ASX derives from ASN and ASP, and GLX from GLN and GLU. So rASN->describe (rASX) and
  // rASP->describe (rASX) are true, while rASX->describe (rASN) is false.
  const ResidueType *ResidueType::rASX = nullptr;
  const ResidueType *ResidueType::rGLX = nullptr;
  // Key XAA, an AminoAcid object, so rAminoAcid->describe accepts every amino-acid row, ASX and
  // GLX included.
  const ResidueType *ResidueType::rAminoAcid = nullptr;

  // A row's class decides its meaning, and its key decides how get finds it. The Amber terminal
  // rows, keys R:A3 to D:T5, carry no pointer, and each class derives from its base's kind and
  // Amber. So get ("R:A3") is an RRA3: isA (), isRNA () and isAmber () are true and rRA->describe
  // accepts it, though it is not rRA. The initializer holds only literals and addresses, so the
  // table is constant-initialized before the store's constructor reads it.
  const ResidueTypeStore::Builtin ResidueTypeStore::builtins[] = {
    { "RESIDUE", "Residue", &ResidueTypeStore::create<ResidueType>, &ResidueType::rResidue },
    { "", "null", &ResidueTypeStore::create<Null>, &ResidueType::rNull },
    { "UNKNOWN", "Unknown", &ResidueTypeStore::create<Unknown>, &ResidueType::rUnknown },
    { "N:A", "Adenine", &ResidueTypeStore::create<A>, &ResidueType::rA },
    { "R:A", "RNA_Adenine", &ResidueTypeStore::create<RA>, &ResidueType::rRA },
    { "D:A", "DNA_Adenine", &ResidueTypeStore::create<DA>, &ResidueType::rDA },
    { "N:C", "Cytosine", &ResidueTypeStore::create<C>, &ResidueType::rC },
    { "R:C", "RNA_Cytosine", &ResidueTypeStore::create<RC>, &ResidueType::rRC },
    { "D:C", "DNA_Cytosine", &ResidueTypeStore::create<DC>, &ResidueType::rDC },
    { "N:G", "Guanine", &ResidueTypeStore::create<G>, &ResidueType::rG },
    { "R:G", "RNA_Guanine", &ResidueTypeStore::create<RG>, &ResidueType::rRG },
    { "D:G", "DNA_Guanine", &ResidueTypeStore::create<DG>, &ResidueType::rDG },
    { "N:T", "Thymine", &ResidueTypeStore::create<T>, &ResidueType::rT },
    { "D:T", "DNA_Thymine", &ResidueTypeStore::create<DT>, &ResidueType::rDT },
    { "N:U", "Uracil", &ResidueTypeStore::create<U>, &ResidueType::rU },
    { "R:U", "RNA_Uracil", &ResidueTypeStore::create<RU>, &ResidueType::rRU },
    { "N:K", "K", &ResidueTypeStore::create<K>, &ResidueType::rK },
    { "R:K", "RNA_K", &ResidueTypeStore::create<RK>, &ResidueType::rRK },
    { "D:K", "DNA_K", &ResidueTypeStore::create<DK>, &ResidueType::rDK },
    { "N:M", "M", &ResidueTypeStore::create<M>, &ResidueType::rM },
    { "R:M", "RNA_M", &ResidueTypeStore::create<RM>, &ResidueType::rRM },
    { "D:M", "DNA_M", &ResidueTypeStore::create<DM>, &ResidueType::rDM },
    { "N:S", "S", &ResidueTypeStore::create<S>, &ResidueType::rS },
    { "R:S", "RNA_S", &ResidueTypeStore::create<RS>, &ResidueType::rRS },
    { "D:S", "DNA_S", &ResidueTypeStore::create<DS>, &ResidueType::rDS },
    { "N:W", "W", &ResidueTypeStore::create<W>, &ResidueType::rW },
    { "R:W", "RNA_W", &ResidueTypeStore::create<RW>, &ResidueType::rRW },
    { "D:W", "DNA_W", &ResidueTypeStore::create<DW>, &ResidueType::rDW },
    { "N:Y", "Pyrimidine", &ResidueTypeStore::create<Pyrimidine>, &ResidueType::rPyrimidine },
    { "R:Y", "RNA_Pyrimidine", &ResidueTypeStore::create<RPyrimidine>, &ResidueType::rRPyrimidine },
    { "D:Y", "DNA_Pyrimidine", &ResidueTypeStore::create<DPyrimidine>, &ResidueType::rDPyrimidine },
    { "N:R", "Purine", &ResidueTypeStore::create<Purine>, &ResidueType::rPurine },
    { "R:R", "RNA_Purine", &ResidueTypeStore::create<RPurine>, &ResidueType::rRPurine },
    { "D:R", "DNA_Purine", &ResidueTypeStore::create<DPurine>, &ResidueType::rDPurine },
    { "N:B", "B", &ResidueTypeStore::create<B>, &ResidueType::rB },
    { "R:B", "RNA_B", &ResidueTypeStore::create<RB>, &ResidueType::rRB },
    { "D:B", "DNA_B", &ResidueTypeStore::create<DB>, &ResidueType::rDB },
    { "N:D", "D", &ResidueTypeStore::create<D>, &ResidueType::rD },
    { "R:D", "RNA_D", &ResidueTypeStore::create<RD>, &ResidueType::rRD },
    { "D:D", "DNA_D", &ResidueTypeStore::create<DD>, &ResidueType::rDD },
    { "N:H", "H", &ResidueTypeStore::create<H>, &ResidueType::rH },
    { "R:H", "RNA_H", &ResidueTypeStore::create<RH>, &ResidueType::rRH },
    { "D:H", "DNA_H", &ResidueTypeStore::create<DH>, &ResidueType::rDH },
    { "N:V", "V", &ResidueTypeStore::create<V>, &ResidueType::rV },
    { "R:V", "RNA_V", &ResidueTypeStore::create<RV>, &ResidueType::rRV },
    { "D:V", "DNA_V", &ResidueTypeStore::create<DV>, &ResidueType::rDV },
    { "N:N", "N", &ResidueTypeStore::create<NucleicAcid>, &ResidueType::rNucleicAcid },
    { "R:N", "RNA_N", &ResidueTypeStore::create<RNA>, &ResidueType::rRNA },
    { "D:N", "DNA_N", &ResidueTypeStore::create<DNA>, &ResidueType::rDNA },
    { "N:PO4", "Phosphate", &ResidueTypeStore::create<Phosphate>, &ResidueType::rPhosphate },
    { "R:PO4", "RNA_Phosphate", &ResidueTypeStore::create<RPhosphate>, &ResidueType::rRPhosphate },
    { "D:PO4", "DNA_Phosphate", &ResidueTypeStore::create<DPhosphate>, &ResidueType::rDPhosphate },
    { "N:RIB", "Ribose", &ResidueTypeStore::create<Ribose>, &ResidueType::rRibose },
    { "R:RIB", "RNA_Ribose", &ResidueTypeStore::create<RRibose>, &ResidueType::rRRibose },
    { "R:RIB5", "RNA_Ribose5", &ResidueTypeStore::create<RRibose5>, &ResidueType::rRRibose5 },
    { "R:RIB3", "RNA_Ribose3", &ResidueTypeStore::create<RRibose3>, &ResidueType::rRRibose3 },
    { "R:RIB53", "RNA_Ribose53", &ResidueTypeStore::create<RRibose53>, &ResidueType::rRRibose53 },
    { "D:RIB", "DNA_Ribose", &ResidueTypeStore::create<DRibose>, &ResidueType::rDRibose },
    { "D:RIB5", "DNA_Ribose5", &ResidueTypeStore::create<DRibose5>, &ResidueType::rDRibose5 },
    { "D:RIB3", "DNA_Ribose3", &ResidueTypeStore::create<DRibose3>, &ResidueType::rDRibose3 },
    { "D:RIB53", "DNA_Ribose53", &ResidueTypeStore::create<DRibose53>, &ResidueType::rDRibose53 },
    { "R:A3", "RA3", &ResidueTypeStore::create<RRA3>, nullptr },
    { "R:A5", "RA5", &ResidueTypeStore::create<RRA5>, nullptr },
    { "R:C3", "RC3", &ResidueTypeStore::create<RRC3>, nullptr },
    { "R:C5", "RC5", &ResidueTypeStore::create<RRC5>, nullptr },
    { "R:G3", "RG3", &ResidueTypeStore::create<RRG3>, nullptr },
    { "R:G5", "RG5", &ResidueTypeStore::create<RRG5>, nullptr },
    { "R:U3", "RU3", &ResidueTypeStore::create<RRU3>, nullptr },
    { "R:U5", "RU5", &ResidueTypeStore::create<RRU5>, nullptr },
    { "D:A3", "DA3", &ResidueTypeStore::create<DDA3>, nullptr },
    { "D:A5", "DA5", &ResidueTypeStore::create<DDA5>, nullptr },
    { "D:C3", "DC3", &ResidueTypeStore::create<DDC3>, nullptr },
    { "D:C5", "DC5", &ResidueTypeStore::create<DDC5>, nullptr },
    { "D:G3", "DG3", &ResidueTypeStore::create<DDG3>, nullptr },
    { "D:G5", "DG5", &ResidueTypeStore::create<DDG5>, nullptr },
    { "D:T3", "DT3", &ResidueTypeStore::create<DDT3>, nullptr },
    { "D:T5", "DT5", &ResidueTypeStore::create<DDT5>, nullptr },
    { "ALA", "Alanine", &ResidueTypeStore::create<ALA>, &ResidueType::rALA },
    { "ARG", "Arginine", &ResidueTypeStore::create<ARG>, &ResidueType::rARG },
    { "ASN", "Asparagine", &ResidueTypeStore::create<ASN>, &ResidueType::rASN },
    { "ASP", "Aspartic_acid", &ResidueTypeStore::create<ASP>, &ResidueType::rASP },
    { "CYS", "Cysteine", &ResidueTypeStore::create<CYS>, &ResidueType::rCYS },
    { "GLN", "Glutamine", &ResidueTypeStore::create<GLN>, &ResidueType::rGLN },
    { "GLU", "Glutamic_acid", &ResidueTypeStore::create<GLU>, &ResidueType::rGLU },
    { "GLY", "Glycine", &ResidueTypeStore::create<GLY>, &ResidueType::rGLY },
    { "HIS", "Histidine", &ResidueTypeStore::create<HIS>, &ResidueType::rHIS },
    { "ILE", "Isoleucine", &ResidueTypeStore::create<ILE>, &ResidueType::rILE },
    { "LEU", "Leucine", &ResidueTypeStore::create<LEU>, &ResidueType::rLEU },
    { "LYS", "Lysine", &ResidueTypeStore::create<LYS>, &ResidueType::rLYS },
    { "MET", "Methionine", &ResidueTypeStore::create<MET>, &ResidueType::rMET },
    { "PHE", "Phenylalanine", &ResidueTypeStore::create<PHE>, &ResidueType::rPHE },
    { "PRO", "Proline", &ResidueTypeStore::create<PRO>, &ResidueType::rPRO },
    { "SER", "Serine", &ResidueTypeStore::create<SER>, &ResidueType::rSER },
    { "THR", "Threonine", &ResidueTypeStore::create<THR>, &ResidueType::rTHR },
    { "TRP", "Tryptophane", &ResidueTypeStore::create<TRP>, &ResidueType::rTRP },
    { "TYR", "Tyrosine", &ResidueTypeStore::create<TYR>, &ResidueType::rTYR },
    { "VAL", "Valine", &ResidueTypeStore::create<VAL>, &ResidueType::rVAL },
    { "ASX", "ASX", &ResidueTypeStore::create<ASX>, &ResidueType::rASX },
    { "GLX", "GLX", &ResidueTypeStore::create<GLX>, &ResidueType::rGLX },
    { "XAA", "XAA", &ResidueTypeStore::create<AminoAcid>, &ResidueType::rAminoAcid },
  };

  // std::size needs the array's bound, which only the definition above gives, so this line must
  // follow it. The value is a constant expression, so builtinCount is also set before any dynamic
  // initialization.
  const std::size_t ResidueTypeStore::builtinCount = std::size (builtins);
}
