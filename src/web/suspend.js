// SPDX-License-Identifier: GPL-3.0-or-later
// Runs inside the loader of the build that suspends (JavaScript Promise Integration): the one
// import that waits for the page's input suspends the program while its promise is pending, and
// main runs as a call that may suspend. The loader names imports and exports by short names of
// its own, so the import is found by what it calls and main by the export its wrapper reads.
(function() {
const instantiate = Module.instantiateWasm;
Module.instantiateWasm = (imports, receive) => {
  Object.values(imports).forEach((functions) => {
    Object.keys(functions).forEach((name) => {
      const fn = functions[name];
      if (typeof fn === 'function' && String(fn).includes('Vendoria.page.waitEvent'))
        functions[name] = new WebAssembly.Suspending(fn);
    });
  });
  return instantiate(imports, receive);
};
Module.onRuntimeInitialized = () => {
  const exported = /\["asm"\]\["(\w+)"\]/.exec(String(Module._main));
  if (!exported) throw new Error('main not found in the loader');
  const main = WebAssembly.promising(Module.asm[exported[1]]);
  Module._main = (argc, argv) => {
    main(argc, argv).catch((error) => Module.onAbort(error));
    return 0;
  };
};
})();
