// Under node a program built with emscripten sees an environment of its own making, not the
// process's: hand on GoogleTest's variables, through which ctest picks each shard. (The
// optimiser of emscripten 3.1.6 reads no destructuring.)
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  Object.keys(process.env).forEach(function (name) {
    if (name.startsWith('GTEST_')) {
      ENV[name] = process.env[name];
    }
  });
});
