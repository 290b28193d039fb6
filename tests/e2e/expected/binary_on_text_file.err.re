Pairscribe: GNRA.pdb: [^
]*Unknown ModelFactoryMethod tag 'T' in binary stream\.
