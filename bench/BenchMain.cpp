// Benchmarks live one file per area beside this one; benchmark_main supplies main().
