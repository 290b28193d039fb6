Pairscribe: [^
]*/same-place.pdb: [^
]*degenerate geometry: residue [A-D][0-9]+ is in contact with more than 200 residues
