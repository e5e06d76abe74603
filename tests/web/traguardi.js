// Run in the page, in every engine: the laboratory's goals, each timed from
// the click to the next frame, as figures for the harness to print, never
// checks. A promise of {riempi, passi, confronto}, each a list of ms:
// - riempi: 1,000 random names into an emptied table of 1,000 cells,
//   filled and drawn, five times;
// - passi: with the names in one cell, 30 steps of a search for the last
//   name, each from the middle of its long chain;
// - confronto: an insertion with the three keys side by side, five times.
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
  for (let k = 0; k < 30; k++) passi.push(await misura(() => $("lab-avanti").click()));
  celle(1000);
  $("lab-confronto").open = true;
  const confronto = [];
  for (let k = 0; k < 5; k++) {
    $("lab-nome").value = "Traguardo" + k;
    confronto.push(await misura(() => $("lab-ins").click()));
  }
  $("lab-confronto").open = false;
  return { riempi, passi, confronto, nomi: nomi.length };
})()
