// Owner of the precompiled Qt headers that every test reuses.
