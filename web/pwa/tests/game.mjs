// Taking a step of the game in the page, through the hook its page offers.
export async function takeStep(page) {
    return page.evaluate(async () => {
        if (window.karieraFixture) return window.karieraFixture.step();
        throw new Error('the page offers no way to take a step');
    });
}

export async function steps(page) {
    return page.evaluate(() => window.karieraFixture.steps());
}
