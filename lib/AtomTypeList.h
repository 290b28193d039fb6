// The built-in atom types other than the null and the unknown type, in registration order
// (which is their creation order): the suffix of their class and static pointer names (the
// key with each '*' written 'p'), the key, and the category classes the type's class
// derives from, in declaration order. Generated from the reference tables of atom types.
#ifndef RIBOZEN_ATOMTYPELIST_H
#define RIBOZEN_ATOMTYPELIST_H

// Each X entry is (Suffix, Key, base classes...). The suffix is never used alone: it is always
// pasted after 'A' or 'a', which is how entries such as 1H2p still form valid identifiers.
// Position here fixes the row's place in the built-in table, two rows after the null and "UNK"
// rows, so C1p is row 2. Keys are upper case with '*' because AtomTypeStore::get maps a lookup
// such as "c1'" to "C1*" before searching. MG lists only Magnesium, so it answers neither a family
// nor a position predicate. Every entry declares a static forceField that getVDWR uses, so a new
// entry needs that definition or the program will not link.
#define RIBOZEN_ATOM_TYPES(X) \
  X (C1p, "C1*", public virtual NucleicAcid, public virtual Carbon, public virtual Backbone) \
  X (C2p, "C2*", public virtual NucleicAcid, public virtual Carbon, public virtual Backbone) \
  X (C3p, "C3*", public virtual NucleicAcid, public virtual Carbon, public virtual Backbone) \
  X (C4p, "C4*", public virtual NucleicAcid, public virtual Carbon, public virtual Backbone) \
  X (C5p, "C5*", public virtual NucleicAcid, public virtual Carbon, public virtual Backbone) \
  X (H1p, "H1*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (H2p, "H2*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (H3p, "H3*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (H4p, "H4*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (H5p, "H5*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (O1P, "O1P", public virtual NucleicAcid, public virtual Oxygen, public virtual Phosphate, public virtual Backbone) \
  X (O2p, "O2*", public virtual NucleicAcid, public virtual Oxygen, public virtual Backbone) \
  X (O2P, "O2P", public virtual NucleicAcid, public virtual Oxygen, public virtual Phosphate, public virtual Backbone) \
  X (O3p, "O3*", public virtual NucleicAcid, public virtual Oxygen, public virtual Phosphate, public virtual Backbone) \
  X (O3P, "O3P", public virtual NucleicAcid, public virtual Oxygen, public virtual Phosphate, public virtual Backbone) \
  X (O4p, "O4*", public virtual NucleicAcid, public virtual Oxygen, public virtual Backbone) \
  X (O5p, "O5*", public virtual NucleicAcid, public virtual Oxygen, public virtual Phosphate, public virtual Backbone) \
  X (P, "P", public virtual NucleicAcid, public virtual Phosphorus, public virtual Phosphate, public virtual Backbone) \
  X (1H2p, "1H2*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (1H5p, "1H5*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (2H2p, "2H2*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (2H5p, "2H5*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (HO2p, "HO2*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (HO3p, "HO3*", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (C2, "C2", public virtual NucleicAcid, public virtual Carbon, public virtual SideChain) \
  X (C4, "C4", public virtual NucleicAcid, public virtual Carbon, public virtual SideChain) \
  X (C5, "C5", public virtual NucleicAcid, public virtual Carbon, public virtual SideChain) \
  X (C5M, "C5M", public virtual NucleicAcid, public virtual Carbon, public virtual SideChain) \
  X (C6, "C6", public virtual NucleicAcid, public virtual Carbon, public virtual SideChain) \
  X (C8, "C8", public virtual NucleicAcid, public virtual Carbon, public virtual SideChain) \
  X (H1, "H1", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (H2, "H2", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (H3, "H3", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (H5, "H5", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (H6, "H6", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (H7, "H7", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (H8, "H8", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (N1, "N1", public virtual NucleicAcid, public virtual Nitrogen, public virtual SideChain) \
  X (N2, "N2", public virtual NucleicAcid, public virtual Nitrogen, public virtual SideChain) \
  X (N3, "N3", public virtual NucleicAcid, public virtual Nitrogen, public virtual SideChain) \
  X (N4, "N4", public virtual NucleicAcid, public virtual Nitrogen, public virtual SideChain) \
  X (N6, "N6", public virtual NucleicAcid, public virtual Nitrogen, public virtual SideChain) \
  X (N7, "N7", public virtual NucleicAcid, public virtual Nitrogen, public virtual SideChain) \
  X (N9, "N9", public virtual NucleicAcid, public virtual Nitrogen, public virtual SideChain) \
  X (O2, "O2", public virtual NucleicAcid, public virtual Oxygen, public virtual SideChain) \
  X (O4, "O4", public virtual NucleicAcid, public virtual Oxygen, public virtual SideChain) \
  X (O6, "O6", public virtual NucleicAcid, public virtual Oxygen, public virtual SideChain) \
  X (1H2, "1H2", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1H4, "1H4", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1H5M, "1H5M", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1H6, "1H6", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2H2, "2H2", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2H4, "2H4", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2H5M, "2H5M", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2H6, "2H6", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (3H5M, "3H5M", public virtual NucleicAcid, public virtual Hydrogen, public virtual SideChain) \
  X (PSX, "PSX", public virtual NucleicAcid, public virtual Pseudo, public virtual SideChain) \
  X (PSY, "PSY", public virtual NucleicAcid, public virtual Pseudo, public virtual SideChain) \
  X (PSZ, "PSZ", public virtual NucleicAcid, public virtual Pseudo, public virtual SideChain) \
  X (PSO, "PSO", public virtual NucleicAcid, public virtual Pseudo, public virtual SideChain) \
  X (LP1, "LP1", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (LP3, "LP3", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (LP7, "LP7", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (1LP2, "1LP2", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (1LP4, "1LP4", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (1LP6, "1LP6", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (2LP2, "2LP2", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (2LP4, "2LP4", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (2LP6, "2LP6", public virtual NucleicAcid, public virtual LonePair, public virtual SideChain) \
  X (H3T, "H3T", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (H5T, "H5T", public virtual NucleicAcid, public virtual Hydrogen, public virtual Backbone) \
  X (C, "C", public virtual AminoAcid, public virtual Carbon, public virtual Backbone) \
  X (CA, "CA", public virtual AminoAcid, public virtual Carbon, public virtual Backbone) \
  X (CB, "CB", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CD, "CD", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CD1, "CD1", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CD2, "CD2", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CE, "CE", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CE1, "CE1", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CE2, "CE2", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CE3, "CE3", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CG, "CG", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CG1, "CG1", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CG2, "CG2", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CH2, "CH2", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CZ, "CZ", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CZ2, "CZ2", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (CZ3, "CZ3", public virtual AminoAcid, public virtual Carbon, public virtual SideChain) \
  X (H, "H", public virtual AminoAcid, public virtual Hydrogen, public virtual Backbone) \
  X (1H, "1H", public virtual AminoAcid, public virtual Hydrogen, public virtual Backbone) \
  X (2H, "2H", public virtual AminoAcid, public virtual Hydrogen, public virtual Backbone) \
  X (3H, "3H", public virtual AminoAcid, public virtual Hydrogen, public virtual Backbone) \
  X (HA, "HA", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HA1, "HA1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HA2, "HA2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HB, "HB", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HB1, "HB1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HB2, "HB2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HB3, "HB3", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HD1, "HD1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HD2, "HD2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HE, "HE", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HE1, "HE1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HE2, "HE2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HE3, "HE3", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HG, "HG", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HG1, "HG1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HG2, "HG2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HH, "HH", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HH2, "HH2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HXT, "HXT", public virtual AminoAcid, public virtual Hydrogen, public virtual Backbone) \
  X (HZ, "HZ", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HZ1, "HZ1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HZ2, "HZ2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (HZ3, "HZ3", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (N, "N", public virtual AminoAcid, public virtual Nitrogen, public virtual Backbone) \
  X (ND1, "ND1", public virtual AminoAcid, public virtual Nitrogen, public virtual SideChain) \
  X (ND2, "ND2", public virtual AminoAcid, public virtual Nitrogen, public virtual SideChain) \
  X (NE, "NE", public virtual AminoAcid, public virtual Nitrogen, public virtual SideChain) \
  X (NE1, "NE1", public virtual AminoAcid, public virtual Nitrogen, public virtual SideChain) \
  X (NE2, "NE2", public virtual AminoAcid, public virtual Nitrogen, public virtual SideChain) \
  X (NH1, "NH1", public virtual AminoAcid, public virtual Nitrogen, public virtual SideChain) \
  X (NH2, "NH2", public virtual AminoAcid, public virtual Nitrogen, public virtual SideChain) \
  X (NZ, "NZ", public virtual AminoAcid, public virtual Nitrogen, public virtual SideChain) \
  X (O, "O", public virtual AminoAcid, public virtual Oxygen, public virtual Backbone) \
  X (OD1, "OD1", public virtual AminoAcid, public virtual Oxygen, public virtual SideChain) \
  X (OD2, "OD2", public virtual AminoAcid, public virtual Oxygen, public virtual SideChain) \
  X (OE1, "OE1", public virtual AminoAcid, public virtual Oxygen, public virtual SideChain) \
  X (OE2, "OE2", public virtual AminoAcid, public virtual Oxygen, public virtual SideChain) \
  X (OG, "OG", public virtual AminoAcid, public virtual Oxygen, public virtual SideChain) \
  X (OG1, "OG1", public virtual AminoAcid, public virtual Oxygen, public virtual SideChain) \
  X (OH, "OH", public virtual AminoAcid, public virtual Oxygen, public virtual SideChain) \
  X (OXT, "OXT", public virtual AminoAcid, public virtual Oxygen, public virtual Backbone) \
  X (SD, "SD", public virtual AminoAcid, public virtual Sulfur, public virtual SideChain) \
  X (SG, "SG", public virtual AminoAcid, public virtual Sulfur, public virtual SideChain) \
  X (1HD1, "1HD1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1HD2, "1HD2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1HE2, "1HE2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1HG1, "1HG1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1HG2, "1HG2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1HH1, "1HH1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (1HH2, "1HH2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2HD1, "2HD1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2HD2, "2HD2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2HE2, "2HE2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2HG1, "2HG1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2HG2, "2HG2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2HH1, "2HH1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (2HH2, "2HH2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (3HD1, "3HD1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (3HD2, "3HD2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (3HG1, "3HG1", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (3HG2, "3HG2", public virtual AminoAcid, public virtual Hydrogen, public virtual SideChain) \
  X (MG, "MG", public virtual Magnesium) \
  X (PSAZ, "PSAZ", public virtual AminoAcid, public virtual Pseudo, public virtual Backbone)

#endif
