// Run in the page, in every engine: the laboratory's goals, as figures for
// the harness to print, never checks; a fill and a redraw timed from the
// click to the next frame, a step by its own work and layout. A promise of {riempi, passi, confronto, sonde}, each a list of ms:
// - riempi: 1,000 random names into an emptied table of 1,000 cells,
//   filled and drawn, five times;
// - passi: with the names in one cell, 30 steps of a search for the last
//   name, each from the middle of its long chain;
// - confronto: an insertion with the three keys side by side, five times;
// - sonde: by linear probing, 990 names in 1,000 slots, 30 steps of a
//   search that misses, each from the middle of its walk.
(async () => {
  const $ = (id) => document.getElementById(id);
  const fotogramma = () => new Promise((fatto) => requestAnimationFrame(() => fatto()));
  const misura = async (fai) => {
    await fotogramma();
    const t = performance.now();
    fai();
    await fotogramma();
    return performance.now() - t;
  };
  // A step's own work: the click, its drawing and the layout it forces,
  // with no wait for a frame, whose period would hide it.
  const lavoro = async (fai) => {
    await fotogramma();
    const t = performance.now();
    fai();
    void document.body.offsetHeight;
    return performance.now() - t;
  };
  const celle = (n) => {
    $("lab-celle").value = String(n);
    $("lab-celle").dispatchEvent(new Event("change"));
  };
  $("vista-laboratorio").click();
  $("lab-metodo").value = "catene";
  celle(1000);
  $("lab-quanti").value = "1000";
  const riempi = [];
  for (let k = 0; k < 5; k++) {
    $("lab-svuota").click();
    riempi.push(await misura(() => $("lab-riempi").click()));
  }
  celle(1);
  const nomi = window.schedario.laboratorio().celle["1"];
  $("lab-nome").value = nomi[nomi.length - 1];
  $("lab-cerca").click();
  $("lab-primo").click();
  for (let k = 0; k < Math.floor(nomi.length / 2); k++) $("lab-avanti").click();
  const passi = [];
  for (let k = 0; k < 30; k++) passi.push(await lavoro(() => $("lab-avanti").click()));
  celle(1000);
  $("lab-confronto").open = true;
  const confronto = [];
  for (let k = 0; k < 5; k++) {
    $("lab-nome").value = "Traguardo" + k;
    confronto.push(await misura(() => $("lab-ins").click()));
  }
  $("lab-confronto").open = false;
  $("lab-svuota").click();
  $("lab-metodo").value = "lineare";
  $("lab-metodo").dispatchEvent(new Event("change"));
  $("lab-quanti").value = "990";
  $("lab-riempi").click();
  $("lab-nome").value = "Nessuno";
  $("lab-cerca").click();
  const nSonde = window.schedario.passiDelLaboratorio().length;
  $("lab-primo").click();
  for (let k = 0; k < Math.floor(nSonde / 2) - 15; k++) $("lab-avanti").click();
  const sonde = [];
  for (let k = 0; k < 30; k++) sonde.push(await lavoro(() => $("lab-avanti").click()));
  return { riempi, passi, confronto, sonde, nomi: nomi.length, nSonde };
})()
